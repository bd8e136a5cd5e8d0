#include "controls/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Qt's line edit validates every new text, the program's included; while it validates a text
// that the program set, the edit's undo history is empty. A user's change is measured against
// the text validated before it.
class LengthValidator : public QValidator
{
public:
    LengthValidator(QLineEdit *edit, int characters)
        : QValidator(edit), m_edit(edit), m_limit(characters), m_length(edit->text().size())
    {
    }

    // What was inserted last, just before the cursor, loses the characters that go past the
    // limit, or past the former length when the program had set a longer text.
    State validate(QString &input, int &position) const override
    {
        if (m_edit->isUndoAvailable()) {
            const qsizetype allowed = std::max<qsizetype>(m_limit, m_length);
            const qsizetype excess = std::min<qsizetype>(input.size() - allowed, position);
            if (excess > 0) {
                input.remove(position - excess, excess);
                position -= int(excess);
            }
        }
        m_length = input.size();
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    int m_limit;
    mutable qsizetype m_length;
};

} // namespace

void TypingLimit::install(QLineEdit *edit, int characters)
{
    edit->setValidator(new LengthValidator(edit, characters));
}
