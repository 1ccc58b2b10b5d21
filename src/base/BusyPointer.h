// Shows the busy pointer for as long as it lives, restoring the normal pointer on every path.
#pragma once

#include <QCursor>
#include <QGuiApplication>

class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
