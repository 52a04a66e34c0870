#include "help_text.hpp"

QStringList HelpTextLines()
{
    return {
        QStringLiteral("Mit diesem Programm können Sie logische  Gleichungen minimieren."),
        QString(),
        QStringLiteral("Wählen Sie durch Eingabe von Einsen in die Tabelle,"),
        QStringLiteral("die Therme aus, die  die logische  Funktion ergeben sollen."),
        QStringLiteral("Die anderen werden automatisch mit Nullen aufgefüllt."),
        QString(),
        QString(),
        QStringLiteral("Ein kleiner Buchstabe beudeutet das dieser negiert ist, "),
        QStringLiteral("z.B ein kleines   a  bedeutet  (nicht A )."),
        QStringLiteral("Ein * Zeichnen entspricht einem UND, ein + Zeichen einem ODER."),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Termwerk-Team"),
        QStringLiteral("www.termwerk.example"),
    };
}
