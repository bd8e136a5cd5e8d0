#pragma once

#include <QPlainTextEdit>

// The letter's memo. Its text goes to Feuille.txt in Windows-1252: a character that Windows-1252
// cannot hold never reaches it, whether typed, composed by an input method, pasted or dropped.
class LetterMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    LetterMemo(const QString &objectName, QWidget *parent);

    // The text as typed, its lines ended by CR LF but the last.
    QString typedText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
