// Where a Qt event or signal enters the program's own code.
#pragma once

#include <QObject>

#include "application.h"

namespace pendulix {

// Runs `work` for a Qt event or signal. Qt cannot pass exceptions through its own frames, so
// whatever `work` throws is handed here to the application's central handler, with `sender` as
// the object the event or signal was for, and the event counts as handled.
template <class Work>
void CallGuarded(QObject* sender, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        if (Application != nullptr)
            Application->HandleException(sender);
    }
}

}  // namespace pendulix
