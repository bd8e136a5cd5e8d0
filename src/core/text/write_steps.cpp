/*
 * Keeps a single process-wide hook in a function-local static; reached() calls it and answers 0
 * while none is set.
 */
#include "core/text/write_steps.h"

namespace WriteSteps {

namespace {

Hook &testHook()
{
    static Hook hook;
    return hook;
}

} // namespace

void setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

int reached(Step step, const QString &path)
{
    return testHook() ? testHook()(step, path) : 0;
}

} // namespace WriteSteps
