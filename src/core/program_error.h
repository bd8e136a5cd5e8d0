#pragma once

#include <QString>
#include <exception>

// An error that stops the user's whole operation.
// The outermost event slot catches it and shows its message in an error box titled "Tambourelle",
// followed by ".". Nothing below that slot shows it.
class ProgramError : public std::exception
{
public:
    explicit ProgramError(QString message) : m_message(std::move(message)) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return "ProgramError"; }

private:
    QString m_message;
};
