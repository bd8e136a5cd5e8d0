#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;
class TValidEdit;

// One of the 48 entry lines of the entry page: two description rows, quantity, unit, unit price,
// the hidden amount text, the amount shown and the line number.
struct EntryLine
{
    static constexpr int Count = 48;
    // The light blue of the line fields.
    static inline const QColor Blue{217, 217, 255};

    int number = 0;
    QLineEdit *edtDescripA = nullptr;  // edtDescripNA
    QLineEdit *edtDescripB = nullptr;  // edtDescripNB
    QLineEdit *edtQte = nullptr;       // edtQteN, "1"
    QLineEdit *edtUnit = nullptr;      // edtUnitN, "Unit"
    TValidEdit *edtPrixUnit = nullptr; // edtPrixUnitN, "0,00"
    QLineEdit *edtSomme = nullptr;     // edtSommeN, never shown, "0,00"
    QLabel *lblSomme = nullptr;        // lblSommeN, "0,00"
    QLabel *lblNum = nullptr;          // lblN

    // Builds line `number` on the scrolled surface of the entry page.
    static EntryLine build(int number, QWidget *surface);

    // The top of the line's description A on the entry page.
    static int top(int number);

    // The five fields the user types in, in focus order: descriptions A and B, quantity, unit,
    // unit price.
    std::array<QWidget *, 5> fields() const;

    // A line is empty when its unit price is exactly "0,00".
    bool isEmpty() const;
    // Description A begins with "$": a title line.
    bool isTitle() const;
    // Description A holds "$" anywhere: the line never ends the document for the hide rules.
    bool holdsDollar() const;

    // Shows every field of the line, its amount and its number.
    void show() const;
    // Hides the descriptions, quantity and unit, puts the price back to "0,00", hides the price
    // and the amount, runs `beforeNumber`, then hides the number. The texts stay in the hidden
    // fields; the price is lost.
    void hide(const std::function<void()> &beforeNumber = {}) const;
};
