#pragma once

// The hints of every window: they appear at once, stay 15 seconds and are drawn on yellow.
namespace Hints {

void install();

} // namespace Hints
