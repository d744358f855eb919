// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The texts of the form that both front ends show, and the small rules that
// finish them: the About window's help text, the messages of "Kreslení", the
// question before quitting, the error box's text and the screen reader's
// names of the red labels.
#pragma once

#include "form/form_view.h"
#include "i18n/catalogue.h"
#include "i18n/marker.h"
#include "numbers/extended.h"
#include "throw/error_text.h"

#include <exception>
#include <string>

namespace vrh {

// Each text here is the Czech msgid of the catalogue (i18n/marker.h); the
// front ends and the form look it up in the language shown.

// The About window's help text, lines joined by "\n"; leading and trailing
// spaces belong to the lines; after the buttons' lines and an empty one, how
// to ask for the flight and the curve's sound.

// Translators: the About window's help, shown as it is in a box 541 pixels
// wide (11-pixel font): keep each line about as long as the Czech one and
// break the lines where the Czech does; the spaces at the start of
// the continued lines indent them under the text after the dash. Numbers are
// typed with a decimal point (0.008), never a comma: say so in your language
// (the Czech text predates that rule and stays as it is).
inline constexpr const char *kAboutText = N_("     Program vykresluje grafy vrhu svisle vzhůru s odporem prostředí.. \n"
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
    "Let a zvuk (i v nabídce obrázku): mezerník - přehrát, S - zpomaleně, Esc - konec,\n"
    "              H - poslechnout křivku. Bez požádání program nic nepřehrává.\n");

// What the page says of itself to a search engine (its meta description),
// written into index.html when the page is built; never shown in the window.

// Translators: the page's description for a search engine, under 160
// characters; never shown in the window.
inline constexpr const char *kPageDescription = N_("Výukový program o svislém vrhu vzhůru bez odporu prostředí i s ním: zadejte počáteční rychlost a "
    "koeficient odporu a program spočítá dobu výstupu a výšku vrcholu a nakreslí graf výšky v závislosti na čase.");

// "Kreslení"'s answers to a field that does not read as a number.
// Translators: a message box after "Kreslení" when the v0 field holds no
// number ("wrongly entered value v0").
inline constexpr const char *kBadV0Message = N_("Chybně zadaný údaj v0");
// Translators: the same for the k field.
inline constexpr const char *kBadKMessage = N_("Chybně zadaný údaj k");

// The confirmation that guards every way of closing the main window: its
// title, question and buttons ("&" marks the letter that presses a button:
// Y, N).
// In Czech the title and buttons stay the English texts the program has
// always shown; another language gives its own.
// Translators: the title of the box that asks before the program ends.
inline constexpr const char *kQuitTitle = N_("Confirm");
// Translators: the question of that box ("Do you really want to quit?").
inline constexpr const char *kQuitQuestion = N_("Opravdu chcete skončit?");
// Translators: the box's buttons, 75 pixels wide; "&" goes before the letter
// that presses the button from the keyboard (on the desktop).
inline constexpr const char *kYesButton = N_("&Yes");
inline constexpr const char *kNoButton = N_("&No");

// The one button of a message and of the error box.
// Translators: the one button of a message box.
inline constexpr const char *kOkButton = N_("OK");

// The picture control's name for a screen reader.
// Translators: what a screen reader calls the picture ("graph of height
// against time").
inline constexpr const char *kPictureAccessibleName = N_("Graf výšky v závislosti na čase");

// The picture's context menu (right click, the Menu key, a long press): the
// data of the curves shown and the picture, to a file or the clipboard, and
// on the page the link that draws the same curves again.
// Translators: the items of the picture's context menu; "…" ends an item
// that opens a file dialog.
inline constexpr const char *kSaveDataItem = N_("Uložit data (CSV)…");
// Translators: saves the curves as a spreadsheet (an XLSX workbook).
inline constexpr const char *kSaveWorkbookItem = N_("Uložit tabulku (XLSX)…");
inline constexpr const char *kSavePictureItem = N_("Uložit obrázek (PNG)…");
inline constexpr const char *kCopyPictureItem = N_("Kopírovat obrázek");
inline constexpr const char *kCopyDataItem = N_("Kopírovat data");
// Translators: the page's item that copies the page's address (a link).
inline constexpr const char *kCopyLinkItem = N_("Kopírovat odkaz");
// Translators: the flight's items: plays the curve's flight with a ball;
// plays it at a quarter of the speed (a check item); plays the curve as a
// tone whose pitch follows the height.
inline constexpr const char *kPlayFlightItem = N_("Přehrát let");
inline constexpr const char *kSlowMotionItem = N_("Zpomaleně");
inline constexpr const char *kHearCurveItem = N_("Poslechnout křivku");
// The file dialogs' captions and file types, and the names they offer. The
// file names stay the same in every language.
// Translators: the captions of the save dialogs.
inline constexpr const char *kSaveDataCaption = N_("Uložit data");
inline constexpr const char *kSavePictureCaption = N_("Uložit obrázek");
// Translators: the file types of the save dialogs; keep "(*.csv)" and "(*.png)".
inline constexpr const char *kDataFileType = N_("Data CSV (*.csv)");
inline constexpr const char *kPictureFileType = N_("Obrázek PNG (*.png)");
inline constexpr const char *kDataFileName = "vrh.csv";
inline constexpr const char *kPictureFileName = "vrh.png";
// Translators: the caption of the save dialog of the spreadsheet, and its
// file type (keep "(*.xlsx)").
inline constexpr const char *kSaveWorkbookCaption = N_("Uložit tabulku");
inline constexpr const char *kWorkbookFileType = N_("Tabulka XLSX (*.xlsx)");
inline constexpr const char *kWorkbookFileName = "vrh.xlsx";
// Their media types, for the page's downloads.
inline constexpr const char *kDataMediaType = "text/csv;charset=utf-8";
inline constexpr const char *kWorkbookMediaType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
inline constexpr const char *kPictureMediaType = "image/png";
// The saved workbook's first sheet, with every curve in one chart, and the
// charts' axis titles (form/curves_workbook.h).
// Translators: the saved spreadsheet's first sheet ("Overview"), at most 31
// characters, none of : \ / ? * [ ].
inline constexpr const char *kOverviewSheetName = N_("Přehled");
// The charts' axis titles, as the picture's frame labels them.
inline constexpr const char *kTimeAxisTitle = N_("t/s");
inline constexpr const char *kHeightAxisTitle = N_("h/m");
// A file that could not be written (a full disk, a folder without rights).
// Translators: a message box after a save that failed.
inline constexpr const char *kNotSavedMessage = N_("Soubor se nepodařilo uložit.");

// The page's own texts beside the windows' tables: a page cannot close its
// tab, so after "Konec" and "Yes" it says the program has ended and offers
// to start it again; the message box's title is the program's name; the
// menu bar is named for a screen reader.
// Translators: the page's text after the program has ended ("The program
// has ended.").
inline constexpr const char *kEndedText = N_("Program skončil.");
// Translators: the page's button that starts the program again.
inline constexpr const char *kRestartButton = N_("Spustit znovu");
// Translators: the title of the page's message box: the program's name
// ("Vrh", a throw), kept in most languages.
inline constexpr const char *kMessageTitle = N_("Vrh");
// Translators: a screen reader's name of the page's menu bar ("menu").
inline constexpr const char *kMenuBarName = N_("Nabídka");

// The menu of languages in both front ends' menu bars; its items name each
// language in itself (i18n/language.h).
// Translators: the menu bar's menu that chooses the language ("Language").
inline constexpr const char *kLanguageMenu = N_("Jazyk");

// The error box's text for an error that ended an action: the error's own
// text (std::exception::what) or "Unknown error", with its final stop
// (WithFinalStop, throw/error_text.h).
// The arithmetic errors take their text from the catalogue (in Czech the
// English texts they have always had), whatever their own what() says.
std::string ErrorBoxText(const std::exception_ptr &error, const Catalogue &texts = Catalogue());

// A number as the red labels show it (FormatResult: two decimals), without
// the exponent form's leading blank: "3.64", "-0.00", "5.0E+0036".
std::string ShownNumber(Real value);

// What a screen reader is told after "Kreslení": the red labels as their
// names say them, then the new curve's sentence (form/picture_description.h),
// or nothing more when the drawing stopped at an error, whose box tells it:
//   "t_v = 1.02 s, h_max = 5.10 m. Křivka 1, černá: v0 = 10, …"
std::string DrawingAnnouncement(const std::string &timeToTop, const std::string &topHeight,
                                const std::string &curveSentence, const Catalogue &texts = Catalogue());

// What a screen reader is told after "Mazání", before the focus lands in the
// empty v0 field.
// Translators: what a screen reader says after "Mazání" ("the picture, the
// fields and the results are erased").
inline constexpr const char *kErasedAnnouncement = N_("Obrázek, pole i výsledky jsou smazány.");

// What a screen reader hears for a red label showing `text`: "t_v = 1.02 s",
// "h_max = 5.10 m", or just "t_v" / "h_max" while it is empty.
std::string ResultAccessibleName(FormView::Result result, const std::string &text,
                                 const Catalogue &texts = Catalogue());

} // namespace vrh
