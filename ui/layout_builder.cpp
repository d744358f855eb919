// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// One widget per row of a layout table.
#include "ui/layout_builder.h"

#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/push_button.h"
#include "ui/unspoken_label.h"
#include "ui/window_frame.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace vrh {
namespace {

// Turns the rows of a layout table into widgets, places them and gives them their texts.
// BuildControls runs first and names each menu, action or control after its row; FitControls and
// ApplyTexts find the same objects again by those names, so a row's name must not change between
// the calls. The row's kind decides the class made in MakeControl, and the static_casts in Fit and
// ApplyTexts rest on that choice. After ApplyTexts a label keeps its old size until FitControls
// runs again.
QWidget *MakeControl(const ControlLayout &row, QWidget *client)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::Result: {
        // Either way the result is a QLabel, as which Fit and ApplyTexts treat these rows, so
        // UnspokenLabel has to stay derived from it.
        auto *label = row.spokenByNeighbour ? new UnspokenLabel(text, client) : new QLabel(text, client);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Left to itself, QLabel guesses the format and would show a text that looks like markup
        // as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Entry:
        return new EntryField(text, client);
    case ControlKind::Button:
        return new PushButton(text, client);
    case ControlKind::Picture:
        return new ImageControl(QSize(row.width, row.height), client);
    case ControlKind::TextBox: {
        auto *box = new QPlainTextEdit(client);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab would otherwise type a tab character and hold the keyboard's focus in the box.
        box->setTabChangesFocus(true);
        box->setPlainText(text);
        return box;
    }
    case ControlKind::MenuItem:
        break;
    }
    // BuildControls deals with menu rows itself and never passes one here, so it uses the result
    // without testing it.
    return nullptr;
}

// The control's place, size and font at `scale`; a label takes the size of
// its text.
void Fit(QWidget *widget, const ControlLayout &row, int windowFontPixels, const WindowScale &scale)
{
    const QRect geometry = scale(QRect(row.left, row.top, row.width, row.height));
    // The font goes first, since adjustSize below measures the label in it. A row with no
    // character height of its own (0 or less) takes the window's.
    widget->setFont(scale.Font(row.fontPixels > 0 ? row.fontPixels : windowFontPixels, row.bold));
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::Result:
        widget->move(geometry.topLeft());
        static_cast<QLabel *>(widget)->adjustSize();
        break;
    case ControlKind::Picture:
        widget->move(geometry.topLeft());
        // Unlike setGeometry, this also renders the picture again for its new size.
        static_cast<ImageControl *>(widget)->SetShownSize(geometry.size());
        break;
    default:
        widget->setGeometry(geometry);
        break;
    }
}

void Style(QWidget *widget, const ControlLayout &row)
{
    if (row.colour != kWindowText) {
        QPalette palette = widget->palette();
        palette.setColor(widget->foregroundRole(), QColor::fromRgb(row.colour));
        widget->setPalette(palette);
    }
    // Starts from the palette as it now is, so that a text colour set just above is kept.
    if (row.background != kNoBackground) {
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), QColor::fromRgb(row.background));
        widget->setPalette(palette);
        // A label leaves its background to its parent unless told to fill it, and the colour would
        // not be seen.
        widget->setAutoFillBackground(true);
    }
    if (row.accessibleName[0] != '\0')
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
}

} // namespace

void BuildControls(const WindowLayout &layout, QWidget *window, QWidget *client)
{
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlLayout &row : layout.controls) {
        if (row.kind == ControlKind::MenuItem) {
            // A table with menu rows needs a QMainWindow as its window, since its menu bar takes
            // them.
            auto *main = qobject_cast<QMainWindow *>(window);
            if (OpensMenu(layout, row)) {
                QMenu *menu = main->menuBar()->addMenu(QString::fromUtf8(row.text));
                // Later rows that belong to this menu look it up by this name, so its own row has
                // to come before theirs in the table.
                menu->setObjectName(QString::fromUtf8(row.name));
                continue;
            }
            // A menu's rows follow the menu bar's item that opens it.
            QWidget *in = row.menu[0] != '\0' ? main->menuBar()->findChild<QMenu *>(QString::fromUtf8(row.menu))
                                               : static_cast<QWidget *>(main->menuBar());
            QAction *action = new QAction(QString::fromUtf8(row.text), in);
            action->setObjectName(QString::fromUtf8(row.name));
            action->setCheckable(row.checkable);
            in->addAction(action);
            continue;
        }
        QWidget *widget = MakeControl(row, client);
        widget->setObjectName(QString::fromUtf8(row.name));
        Style(widget, row);
        if (row.tabOrder >= 0)
            tabOrder.emplace_back(row.tabOrder, widget);
    }
    // setTabOrder links two neighbours at a time, so the widgets have to be sorted first: the
    // numbers 2, 0, 1 give the links 0-1 and 1-2. Rows with a negative number were left out above.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void FitControls(const WindowLayout &layout, QWidget *window, QWidget *client, const WindowScale &scale)
{
    window->setFont(scale.Font(layout.fontPixels));
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        main->menuBar()->setFont(scale.Font(layout.fontPixels));
        // A menu is a window of its own and does not inherit the bar's font, so each one is given
        // it.
        for (QMenu *menu : main->menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            menu->setFont(scale.Font(layout.fontPixels));
    }
    client->setMinimumSize(scale(QSize(layout.content.width, layout.content.height)));
    // Expects a direct child of the client for each row that is not a menu item, as BuildControls
    // makes them.
    for (const ControlLayout &row : layout.controls)
        if (row.kind != ControlKind::MenuItem)
            Fit(client->findChild<QWidget *>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly), row,
                layout.fontPixels, scale);
}

void ApplyTexts(const WindowLayout &layout, QWidget *window, QWidget *client, const Catalogue &texts)
{
    window->setWindowTitle(QString::fromStdString(CaptionOf(layout, texts)));
    for (const ControlLayout &row : layout.controls) {
        const QString text = QString::fromStdString(TextOf(row, texts));
        const QString name = QString::fromUtf8(row.name);
        if (row.kind == ControlKind::MenuItem) {
            if (auto *main = qobject_cast<QMainWindow *>(window)) {
                // A row that opens a menu was built as a QMenu, another as an action, so the menu
                // is tried first. The search goes deep, because an action inside a menu is the
                // child of that menu and not of the bar.
                if (QMenu *menu = main->menuBar()->findChild<QMenu *>(name))
                    menu->setTitle(text);
                else if (QAction *action = main->menuBar()->findChild<QAction *>(name))
                    action->setText(text);
            }
            continue;
        }
        QWidget *widget = client->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (row.accessibleName[0] != '\0')
            widget->setAccessibleName(QString::fromStdString(AccessibleNameOf(row, texts)));
        switch (row.kind) {
        case ControlKind::Label:
            static_cast<QLabel *>(widget)->setText(text);
            break;
        case ControlKind::Button:
            static_cast<QPushButton *>(widget)->setText(text);
            break;
        case ControlKind::TextBox:
            static_cast<QPlainTextEdit *>(widget)->setPlainText(text);
            break;
        // Results and the picture are passed over as well: what they show comes from the program's
        // run, not from the table.
        default:
            break;
        }
    }
}

QPoint TablePlace(const WindowLayout &layout, const WindowScale &scale, const QRect &available)
{
    // The table's place counts from the area's corner, so a panel at the screen's edge pushes the
    // window along: an area from (0, 30) and a place of (100, 50) at scale 1 give (100, 80).
    return available.topLeft() + scale(QPoint(layout.left, layout.top));
}

QSize OuterSize(const WindowLayout &layout, const WindowScale &scale)
{
    return scale(QSize(layout.outerWidth, layout.outerHeight));
}

} // namespace vrh
