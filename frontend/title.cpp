#include "title.h"

namespace pendulix {

QString TitleFromExecutablePath(QStringView path, QChar separator) {
    QStringView name = path.mid(path.lastIndexOf(separator) + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name = name.first(dot);
    if (name.isEmpty())
        return {};
    // The first character may be a surrogate pair; it is kept whole.
    const qsizetype firstLength = name.size() > 1 && name[0].isHighSurrogate() ? 2 : 1;
    return name.first(firstLength).toString() + name.mid(firstLength).toString().toLower();
}

}  // namespace pendulix
