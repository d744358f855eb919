// The texts of the form that both front ends show, and the small rules that
// finish them: the About window's help text, the messages of "Kreslení", the
// question before quitting, the error box's text and the screen reader's
// names of the red labels.
#pragma once

#include "form/form_view.h"
#include "numbers/extended.h"
#include "throw/error_text.h"

#include <exception>
#include <string>

namespace vrh {

// The About window's help text, lines joined by "\n"; leading and trailing
// spaces belong to the lines; after the buttons' lines and an empty one, how
// to ask for the flight and the curve's sound.
inline constexpr const char *kAboutText =
    "     Program vykresluje grafy vrhu svisle vzhůru s odporem prostředí.. \n"
    "Zadává se: počáteční rychlost v m/s, koeficient odporu prostředí, je-li k = 0, pak se jedná o pohyb bez "
    "odporu \n"
    "prostředí. \n"
    "\n"
    "Volby:\n"
    "\n"
    "Kreslení - po zadání všech údajů se vykreslí graf.\n"
    "Nové zadání - možno zadat nové k, vykreslí se další graf do téhož obrázku, jinou barvou \n"
    "                        (možno až 10 barev, pak už se vše vykresluje stejnou barvou).\n"
    "Mazání - možno začít vše od začátku včetně jiné rychlosti, po zadání údajů stiskněte \n"
    "              tlačítko Kreslení.\n"
    "Konec - ukončení aplikace.\n"
    "\n"
    // How to ask for the flight and the sound (form/flight_part.h).
    "Přehrát let - klepněte do obrázku a stiskněte mezerník (znovu mezerník - pozastavení,\n"
    "              šipky - krok, S - zpomaleně, Esc - konec), nebo zvolte v nabídce obrázku.\n"
    "Poslechnout křivku - klávesa H v obrázku nebo volba v nabídce obrázku (pravé tlačítko\n"
    "              myši); výška tónu sleduje výšku tělesa. Bez požádání program nic nepřehrává.\n";

// What the page says of itself to a search engine (its meta description),
// written into index.html when the page is built; never shown in the window.
inline constexpr const char *kPageDescription =
    "Výukový program o svislém vrhu vzhůru bez odporu prostředí i s ním: zadejte počáteční rychlost a "
    "koeficient odporu a program spočítá dobu výstupu a výšku vrcholu a nakreslí graf výšky v závislosti na čase.";

// "Kreslení"'s answers to a field that does not read as a number.
inline constexpr const char *kBadV0Message = "Chybně zadaný údaj v0";
inline constexpr const char *kBadKMessage = "Chybně zadaný údaj k";

// The confirmation that guards every way of closing the main window: its
// title, question and buttons ("&" marks the letter that presses a button:
// Y, N).
inline constexpr const char *kQuitTitle = "Confirm";
inline constexpr const char *kQuitQuestion = "Opravdu chcete skončit?";
inline constexpr const char *kYesButton = "&Yes";
inline constexpr const char *kNoButton = "&No";

// The one button of a message and of the error box.
inline constexpr const char *kOkButton = "OK";

// The picture control's name for a screen reader.
inline constexpr const char *kPictureAccessibleName = "Graf výšky v závislosti na čase";

// The picture's context menu (right click, the Menu key, a long press): the
// data of the curves shown and the picture, to a file or the clipboard, and
// on the page the link that draws the same curves again.
inline constexpr const char *kSaveDataItem = "Uložit data (CSV)…";
inline constexpr const char *kSaveWorkbookItem = "Uložit tabulku (XLSX)…";
inline constexpr const char *kSavePictureItem = "Uložit obrázek (PNG)…";
inline constexpr const char *kCopyPictureItem = "Kopírovat obrázek";
inline constexpr const char *kCopyDataItem = "Kopírovat data";
inline constexpr const char *kCopyLinkItem = "Kopírovat odkaz";
inline constexpr const char *kPlayFlightItem = "Přehrát let";
inline constexpr const char *kSlowMotionItem = "Zpomaleně";
inline constexpr const char *kHearCurveItem = "Poslechnout křivku";
// The file dialogs' captions and file types, and the names they offer.
inline constexpr const char *kSaveDataCaption = "Uložit data";
inline constexpr const char *kSavePictureCaption = "Uložit obrázek";
inline constexpr const char *kDataFileType = "Data CSV (*.csv)";
inline constexpr const char *kPictureFileType = "Obrázek PNG (*.png)";
inline constexpr const char *kDataFileName = "vrh.csv";
inline constexpr const char *kPictureFileName = "vrh.png";
inline constexpr const char *kSaveWorkbookCaption = "Uložit tabulku";
inline constexpr const char *kWorkbookFileType = "Tabulka XLSX (*.xlsx)";
inline constexpr const char *kWorkbookFileName = "vrh.xlsx";
// Their media types, for the page's downloads.
inline constexpr const char *kDataMediaType = "text/csv;charset=utf-8";
inline constexpr const char *kWorkbookMediaType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
inline constexpr const char *kPictureMediaType = "image/png";
// The saved workbook's first sheet, with every curve in one chart, and the
// charts' axis titles (form/curves_workbook.h).
inline constexpr const char *kOverviewSheetName = "Přehled";
inline constexpr const char *kTimeAxisTitle = "t/s";
inline constexpr const char *kHeightAxisTitle = "h/m";
// A file that could not be written (a full disk, a folder without rights).
inline constexpr const char *kNotSavedMessage = "Soubor se nepodařilo uložit.";

// The error box's text for an error that ended an action: the error's own
// text (std::exception::what) or "Unknown error", with its final stop
// (WithFinalStop, throw/error_text.h).
std::string ErrorBoxText(const std::exception_ptr &error);

// A number as the red labels show it (FormatResult: two decimals), without
// the exponent form's leading blank: "3.64", "-0.00", "5.0E+0036".
std::string ShownNumber(Real value);

// What a screen reader is told after "Kreslení": the red labels as their
// names say them, then the new curve's sentence (form/picture_description.h),
// or nothing more when the drawing stopped at an error, whose box tells it:
//   "t_v = 1.02 s, h_max = 5.10 m. Křivka 1, černá: v0 = 10, …"
std::string DrawingAnnouncement(const std::string &timeToTop, const std::string &topHeight,
                                const std::string &curveSentence);

// What a screen reader is told after "Mazání", before the focus lands in the
// empty v0 field.
inline constexpr const char *kErasedAnnouncement = "Obrázek, pole i výsledky jsou smazány.";

// What a screen reader hears for a red label showing `text`: "t_v = 1.02 s",
// "h_max = 5.10 m", or just "t_v" / "h_max" while it is empty.
std::string ResultAccessibleName(FormView::Result result, const std::string &text);

} // namespace vrh
