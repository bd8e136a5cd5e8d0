#pragma once

#include "core/text/write_steps.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QtTest>

// A test program that is also its own child process: run again with an argument of its own first,
// on its parent's environment (HOME, runtime and temporary folders), it does a piece of work that
// kills it, such as the program killed at a step of a write, instead of the tests.
namespace ChildProcess {

// Runs the child with `argument` then `arguments` and waits for its end: true when it was killed,
// false when it ended by itself (what was to kill it never happened) or never ended.
bool killed(const QString &argument, const QStringList &arguments);

// In the child: from now on, a write that reaches `step` at the file named `fileName` (in any
// folder) kills it (SIGKILL); with no name, none does.
void dieAt(WriteSteps::Step step, const QString &fileName);

} // namespace ChildProcess

// The main of such a test program: `child` is given the arguments after `childArgument` when the
// program was run with it, and its result ends the program; otherwise the tests of TestObject run.
#define QTEST_MAIN_WITH_CHILD(TestObject, childArgument, child)                                                       \
    int main(int argc, char *argv[])                                                                                  \
    {                                                                                                                 \
        QApplication application(argc, argv);                                                                         \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                              \
        const QStringList arguments = QCoreApplication::arguments();                                                  \
        if (arguments.value(1) == childArgument)                                                                      \
            return child(arguments.mid(2));                                                                           \
        TestObject test;                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        return QTest::qExec(&test, argc, argv);                                                                       \
    }
