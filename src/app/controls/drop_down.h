#pragma once

#include <functional>

class QComboBox;

// Shows a hidden drop-down list and drops its entries down, from a double click on the control
// that offers it. The button of that click is still down: its release, which a Qt popup takes
// as a click outside its entries, does not close the list again.
void dropDownOnDoubleClick(QComboBox *list);

// Runs `closeUp` as a user event whenever the list's entries close, with or without a choice.
void onCloseUp(QComboBox *list, std::function<void()> closeUp);
