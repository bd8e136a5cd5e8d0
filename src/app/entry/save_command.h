#pragma once

// The command that starts the saving of a document. The new-page command words its questions
// differently; every writer hands the command on to the writers it calls.
enum class SaveCommand { Save, NewPage, Quit, Reload };
