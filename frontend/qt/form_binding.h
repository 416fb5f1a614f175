// Binding a form's fields to the controls its definition built, by name.
#pragma once

#include <QObject>
#include <QString>

#include <pendulix/exceptions.h>

namespace pendulix {

// Sets `field` to the child of `form` named `name`, of the field's class; throws when the
// definition has no such control.
template <class TControl>
void BindControl(QObject* form, const char* name, TControl*& field) {
    field = form->findChild<TControl*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (field == nullptr)
        throw Exception(u"Control " + QString::fromLatin1(name).toStdU16String() +
                        u" not found in the form definition");
}

}  // namespace pendulix
