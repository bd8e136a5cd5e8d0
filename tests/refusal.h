#pragma once

#include "core/program_error.h"

#include <QString>

// The message of the ProgramError that `step` raises, or a null text when it raises none.
template<typename Step>
QString refusalOf(Step step)
{
    try {
        step();
    } catch (const ProgramError &error) {
        return error.message();
    }
    return {};
}
