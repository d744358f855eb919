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
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

namespace vrh {
namespace {

// Turns the rows of a layout table into child widgets of the client area. BuildControls goes
// through the table once: a menu row becomes an action in the menu bar, and for other rows
// MakeControl picks the widget class and its scaled place, after which the widget gets its object
// name and Style gives it font, colours and accessible name. Labels get their final size in Style,
// because it depends on the font set there. The tab chain is linked after the loop, when all the
// widgets exist.
QWidget *MakeControl(const ControlLayout &row, QWidget *client, const WindowScale &scale)
{
    const QString text = QString::fromUtf8(row.text);
    const QRect geometry = scale(QRect(row.left, row.top, row.width, row.height));
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::Result: {
        auto *label = row.spokenByNeighbour ? new UnspokenLabel(text, client) : new QLabel(text, client);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->move(geometry.topLeft());
        return label;
    }
    case ControlKind::Entry: {
        auto *entry = new EntryField(text, client);
        entry->setGeometry(geometry);
        return entry;
    }
    case ControlKind::Button: {
        auto *button = new PushButton(text, client);
        button->setGeometry(geometry);
        return button;
    }
    case ControlKind::Picture: {
        // The picture takes two sizes: the table's as its own pixels, the scaled one as its place
        // in the window. At a scale of 1.5 a 400 by 300 row gives a 400 by 300 picture shown 600
        // by 450.
        auto *picture = new ImageControl(QSize(row.width, row.height), geometry.size(), client);
        picture->move(geometry.topLeft());
        return picture;
    }
    case ControlKind::TextBox: {
        auto *box = new QPlainTextEdit(client);
        box->setGeometry(geometry);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control instead of typing a tab character, so the box does not
        // trap the keyboard.
        box->setTabChangesFocus(true);
        box->setPlainText(text);
        return box;
    }
    case ControlKind::MenuItem:
        break;
    }
    // No widget for a menu row; BuildControls uses the result unchecked, so it must handle such
    // rows before calling here.
    return nullptr;
}

void Style(QWidget *widget, const ControlLayout &row, int windowFontPixels, const WindowScale &scale)
{
    // A row's font size of zero or less means the window's own size.
    widget->setFont(scale.Font(row.fontPixels > 0 ? row.fontPixels : windowFontPixels, row.bold));
    if (row.colour != kWindowText) {
        QPalette palette = widget->palette();
        palette.setColor(widget->foregroundRole(), QColor::fromRgb(row.colour));
        widget->setPalette(palette);
    }
    if (row.background != kNoBackground) {
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), QColor::fromRgb(row.background));
        widget->setPalette(palette);
        // Without this the widget would let its parent's background through.
        widget->setAutoFillBackground(true);
    }
    if (row.accessibleName[0] != '\0')
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->adjustSize();
}

} // namespace

void BuildControls(const WindowLayout &layout, QWidget *window, QWidget *client, const WindowScale &scale)
{
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlLayout &row : layout.controls) {
        if (row.kind == ControlKind::MenuItem) {
            // A table with a menu row needs a QMainWindow as its window: the cast result is used
            // unchecked.
            auto *main = qobject_cast<QMainWindow *>(window);
            QAction *action = main->menuBar()->addAction(QString::fromUtf8(row.text));
            action->setObjectName(QString::fromUtf8(row.name));
            continue;
        }
        QWidget *widget = MakeControl(row, client, scale);
        widget->setObjectName(QString::fromUtf8(row.name));
        Style(widget, row, layout.fontPixels, scale);
        if (row.tabOrder >= 0)
            tabOrder.emplace_back(row.tabOrder, widget);
    }
    // Rows may give their tab numbers in any order: 2, 0, 1 is linked as 0 to 1, then 1 to 2. A
    // negative number stays out of the chain, and equal numbers have no fixed order.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

} // namespace vrh
