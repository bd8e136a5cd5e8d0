// The object line edtDivers1 and the reference line edtDivers2: a double click offers a list of
// ready-made prefixes; every typed key marks the document modified; Enter validates.

#include "entry/entry_page.h"

#include "controls/cues.h"
#include "controls/drop_down.h"
#include "controls/event_hook.h"
#include "controls/events.h"
#include "controls/striped_list_delegate.h"
#include "entry/key_filters.h"
#include "entry/keyboard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

struct FreeLine
{
    QLineEdit *edit;
    QComboBox *list;
};

// Line 1 is the object line, line 2 the reference line.
FreeLine freeLine(const EntryPage *page, int line)
{
    if (line == 1)
        return {page->edtDivers1, page->ListBoxOBJET};
    return {page->edtDivers2, page->ListBoxREF};
}

} // namespace

void EntryPage::edtDiversDblClick(int line)
{
    dropDownOnDoubleClick(freeLine(this, line).list);
}

void EntryPage::ListBoxDiversCloseUp(int line)
{
    freeLine(this, line).list->hide();
}

void EntryPage::ListBoxDiversChange(int line)
{
    if (inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        return;
    }
    const FreeLine f = freeLine(this, line);
    Events::setText(f.edit, f.list->currentText());
    // The caret waits at the end of the prefix for the rest of the line: placed after the focus,
    // which selects the whole text.
    f.edit->setFocus();
    f.edit->setCursorPosition(int(f.edit->text().size()));
    m_cues.JouerSon(Cue::Son011);
    EnabledsVisiblesDirect();
}

void EntryPage::edtDiversKeyPress(int line, QChar &key)
{
    if (inCopyOfOriginMode()) {
        m_cues.JouerSon(Cue::Son004);
        key = QChar();
        return;
    }
    if (key == u'\r') {
        Keyboard::focusNextControl(freeLine(this, line).edit);
        btnValiderClick();
        key = QChar();
    }
    EnabledsVisiblesDirect();
}

void EntryPage::connectFreeLines()
{
    for (int line : {1, 2}) {
        const FreeLine f = freeLine(this, line);
        EventHook::install(f.edit, [this, line](QObject *, QEvent *event) {
            if (event->type() == QEvent::MouseButtonDblClick)
                Events::run([this, line] { edtDiversDblClick(line); });
            return false;  // the edit selects the word as well
        });
        KeyFilters::install(f.edit, KeyFilters::Input::Text,
                            {{}, [this, line](QChar &key) { edtDiversKeyPress(line, key); }, {}});

        // No prefix is chosen before the first choice.
        f.list->setCurrentIndex(-1);
        StripedListDelegate::install(f.list, StripedListDelegate::ChoiceColours);
        onCloseUp(f.list, [this, line] { ListBoxDiversCloseUp(line); });
        connect(f.list, &QComboBox::activated, this, [this, line] { Events::run([this, line] { ListBoxDiversChange(line); }); });
    }
}
