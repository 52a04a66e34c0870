/*
 * Supplies the German text of the help page as plain data: a flat list of lines for the top, and
 * below it headings that each bring their own paragraphs. The two functions are independent, hold
 * no state and build a fresh container on each call, so a caller may change what it gets. The
 * wording repeats labels, keys and value cycles that other code implements, such as the cycle 0 →
 * 1 → – → 0 of KvPage::ToggleRow, so a change there needs one here too.
 */
#include "help_text.hpp"

namespace termwerk::ui {

// Order and spacing are part of the content: each element is one line of the page, so a line is
// split or moved by changing elements, not by line breaks inside a string.
QStringList HelpTextLines()
{
    // A QString() is a blank line. Two of them set off the notation rules and six stand before the
    // last two lines, which makes 18 elements in all; dropping one moves up everything below it.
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
        // The program has no web address; the manual page is installed with it.
        QStringLiteral("Die ganze Anleitung steht in der Handbuchseite: man termwerk"),
    };
}

// Each entry fills a HelpSection by position, the heading before its lines, so the order of the
// struct's two members matters here. A section may have a different number of lines: "Dateien" has
// two, "Tasten" four.
std::vector<HelpSection> HelpSections()
{
    // Adjacent string pieces inside one QStringLiteral are joined with nothing between them, so a
    // piece that goes on needs its own blank at the end: "farbig " and "umrandet." give "farbig
    // umrandet.". A comma outside the parentheses starts the next line of the section instead.
    return {
        {QStringLiteral("KV-Diagramm"),
         {QStringLiteral("Die Funktion der Tabelle als KV-Diagramm, jeder Term des bewiesenen Minimums farbig "
                         "umrandet."),
          QStringLiteral("Ein Klick oder die Leertaste auf ein Feld ändert seinen Wert in der Tabelle: "
                         "0 → 1 → – → 0."),
          QStringLiteral("„hasardfrei“ zeigt die kleinste Form ohne statische Hasards; ihre Konsensterme sind "
                         "gestrichelt.")}},
        {QStringLiteral("Lösungsweg"),
         {QStringLiteral("Schritt für Schritt, wie das Minimum entsteht: Primterme, Primimplikantentafel, "
                         "Kernprimimplikanten, Dominanz und die Suche im Rest."),
          QStringLiteral("Unter „Lösung prüfen“ tippen Sie einen eigenen Ausdruck ein; die Seite sagt, ob er "
                         "gleich der Funktion und ob er minimal ist.")}},
        {QStringLiteral("Mehrere Ausgänge"),
         {QStringLiteral("Eine Wahrheitstabelle mit bis zu 16 Ausgängen: 0, 1 und - (frei) in der Spalte eines "
                         "Ausgangs; „Beispiele“ bringt den BCD-Siebensegment-Decoder, den Volladdierer und einen "
                         "2-Bit-Vergleicher."),
          QStringLiteral("„Minimieren“ minimiert alle Ausgänge zusammen (Bündelminimierung): ein gemeinsamer Term, "
                         "den mehrere Ausgänge nutzen, zählt nur einmal. Die Größe der Schaltung steht einzeln und "
                         "gemeinsam minimiert nebeneinander."),
          QStringLiteral("Eine PLA-Datei mit mehreren Ausgängen öffnet sich hier; „Ausgang in die Tabelle“ bringt "
                         "den gewählten Ausgang auf die Seite Tabelle.")}},
        {QStringLiteral("Schaltung"),
         {QStringLiteral("Das Minimum als Schaltung aus Gattern: UND-ODER, ODER-UND, NAND-NAND oder NOR-NOR, mit "
                         "NOT-Gattern oder negierten Eingängen, daneben Gatter, Gattereingänge und Stufen."),
          QStringLiteral("Die Symbole folgen DIN EN 60617, auf Wunsch die US-Formen. Die Knöpfe speichern die "
                         "Schaltung als PNG, SVG, LaTeX, Verilog oder VHDL.")}},
        {QStringLiteral("Übung"),
         {QStringLiteral("Aufgaben zum KV-Diagramm: Zeichnen Sie Schleifen mit der Maus oder der Tastatur oder "
                         "tippen Sie einen Ausdruck, dann „Prüfen“."),
          QStringLiteral("Dieselbe Nummer der Serie gibt auf jedem Rechner dieselben Aufgaben; „Arbeitsblatt "
                         "speichern …“ schreibt sie als PDF.")}},
        {QStringLiteral("Freie Zeilen"),
         {QStringLiteral("Eine Zeile, deren Ausgang beliebig ist, setzen Sie auf der Seite KV-Diagramm auf – "
                         "(Taste -)."),
          QStringLiteral("Das Minimum nimmt sie in einen Term, wo das Terme oder Literale spart; die Seite "
                         "Tabelle zählt sie als 0.")}},
        {QStringLiteral("Dateien"),
         {QStringLiteral("Strg+O öffnet eine PLA-Datei, Strg+S speichert sie, Strg+Umschalt+S speichert unter "
                         "einem neuen Namen."),
          QStringLiteral("Eine auf das Fenster gezogene Datei öffnet sich ebenso.")}},
        {QStringLiteral("Tasten"),
         {QStringLiteral("Strg+Bild auf und Strg+Bild ab wechseln die Seite; Strg+Q beendet das Programm und "
                         "fragt vorher nach ungespeicherten Änderungen."),
          QStringLiteral("Tabelle: 0 und 1 füllen die Ausgangsspalte von oben nach unten, die Eingabetaste geht "
                         "eine Zeile weiter."),
          QStringLiteral("KV-Diagramm: Die Pfeiltasten wählen ein Feld, 0, 1 und - setzen seinen Wert."),
          QStringLiteral("Übung: Die Eingabetaste öffnet und schließt eine Schleife, die Pfeiltasten ziehen sie, "
                         "Entf entfernt die Schleife am Feld.")}},
    };
}

}  // namespace termwerk::ui
