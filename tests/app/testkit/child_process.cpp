/*
 * Lets a test rerun its own executable as a child and kill that child at a chosen write step
 * through the WriteSteps hook.
 */
#include "testkit/child_process.h"

#include <QProcess>

#include <csignal>

namespace ChildProcess {

bool killed(const QString &argument, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList{argument} + arguments);
    // Death by SIGKILL shows up as CrashExit; a normal exit, or no end within 60 seconds, counts
    // as not killed.
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::CrashExit;
}

void dieAt(WriteSteps::Step step, const QString &fileName)
{
    WriteSteps::setTestHook([step, fileName](WriteSteps::Step reached, const QString &path) {
        if (!fileName.isEmpty() && reached == step && path.endsWith(u'/' + fileName))
            ::raise(SIGKILL);
        return 0;
    });
}

} // namespace ChildProcess
