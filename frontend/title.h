// The application's title, derived from the executable's file name.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace pendulix {

// Drops the directory part (up to the last separator), cuts the name at its first '.', and
// lower-cases everything after the first character, which stays as it is.
//   TitleFromExecutablePath(u"C:\\Apps\\Pendulix.exe", u'\\') -> "Pendulix"
//   TitleFromExecutablePath(u"D:\\Apps\\ABC Tool.Portable.exe", u'\\') -> "Abc tool"
//   TitleFromExecutablePath(u"/opt/bin/.exe", u'/') -> ""
QString TitleFromExecutablePath(QStringView path, QChar separator);

// The separator of the platform's file paths, as the executable's path is written.
inline constexpr QChar NativePathSeparator =
#ifdef Q_OS_WIN
    u'\\';
#else
    u'/';
#endif

}  // namespace pendulix
