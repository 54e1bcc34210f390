#pragma once

#include <QEventLoop>
#include <QTimer>

// What the program's event loop does between one input and the next: it handles
// what is pending and, about to wait for more, does its idle-time work (the
// frame brings every command's state up to date). A test that sends events
// straight to a widget calls this where a user's input would come.
inline void LetEventLoopIdle()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}
