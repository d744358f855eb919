// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Qt's events to the picture's session, and what it asks shown with Qt.
#include "ui/picture_session_adapter.h"

#include "form/form_texts.h"
#include "ui/announcer.h"
#include "ui/dialogs.h"
#include "ui/image_control.h"
#include "ui/qt_text_painter.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSaveFile>

#include <cmath>

namespace vrh {
namespace {

// The frames' timer: about the screen's rate; each tick reads the clock.
constexpr int kFrameMs = 16;

// Written whole or not at all: a failed save leaves an older file as it was.
bool WriteFile(const QString &path, const std::string &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The length comes from the string, so the bytes go out unchanged. A failed write is
    // remembered by QSaveFile and makes commit return false.
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.commit();
}

// Modifiers are passed beside the name instead of being interpreted: Ctrl+Left becomes Left with
// ctrl set. A key not listed keeps PictureKey's default name, and the session decides whether it
// wants it.
PictureKey KeyOf(const QKeyEvent &event)
{
    using Name = PictureKey::Name;
    PictureKey key;
    switch (event.key()) {
    case Qt::Key_Left: key.name = Name::Left; break;
    case Qt::Key_Right: key.name = Name::Right; break;
    case Qt::Key_Up: key.name = Name::Up; break;
    case Qt::Key_Down: key.name = Name::Down; break;
    case Qt::Key_Space: key.name = Name::Space; break;
    case Qt::Key_S: key.name = Name::S; break;
    case Qt::Key_H: key.name = Name::H; break;
    case Qt::Key_Escape: key.name = Name::Escape; break;
    default: break;
    }
    // (The Meta key is the desktop's own: it jumps nothing.)
    key.ctrl = event.modifiers() & Qt::ControlModifier;
    key.alt = event.modifiers() & Qt::AltModifier;
    key.shift = event.modifiers() & Qt::ShiftModifier;
    return key;
}

} // namespace

// The adapter stands between the control and session_: eventFilter, the menu and the frame timer
// feed the session, and the session calls back into this object to show, save, copy, play or
// announce. The label, the menu and the adapter are children of the control and are deleted with
// it.
PictureSessionAdapter::PictureSessionAdapter(ImageControl *control, Announcer *announcer)
    : QObject(control),
      control_(control),
      announcer_(announcer),
      readout_(new QLabel(control)),
      menu_(new QMenu(control)),
      session_(control->surface(), *this, kOnDesktop)
{
    readout_->setObjectName(QStringLiteral("probeReadout"));
    readout_->setAutoFillBackground(true);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setFrameShape(QFrame::Box);
    readout_->setMargin(2);
    // The pointer goes on to the picture under it.
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->hide();

    for (const PictureMenuRow &row : PictureMenuRows()) {
        // A row not meant for the desktop is skipped together with its separator.
        if (!(row.places & kOnDesktop))
            continue;
        if (row.separatorBefore)
            menu_->addSeparator();
        QAction *item = menu_->addAction(QString::fromUtf8(row.text));
        item->setCheckable(row.checkable);
        // The lambda holds the id by value, so it does not depend on the loop's row when the item
        // is chosen later.
        const PictureMenuId id = row.id;
        connect(item, &QAction::triggered, this, [this, id] { session_.Choose(id); });
        actions_.emplace_back(id, item);
    }

    // The session gets the time elapsed in seconds, not a count of ticks: 2,500,000,000 ns become
    // 2.5. A late tick therefore still carries the right time.
    connect(&frames_, &QTimer::timeout, this, [this] { session_.Tick(clock_.nsecsElapsed() * 1e-9); });
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(kFrameMs);
    // Started here and not with the timer, so the times given to Tick go on growing while frames
    // are stopped and started again.
    clock_.start();

    control_->setMouseTracking(true);
    control_->setContextMenuPolicy(Qt::DefaultContextMenu);
    control_->installEventFilter(this);
    // The control is given the address of the session's own overlays, so session_ has to stay in
    // place while the control paints. Later changes are reported through OverlayChanged.
    control_->SetOverlays(&session_.overlays(), [this] { session_.ScaleChanged(); });
}

void PictureSessionAdapter::SetTexts(const Catalogue &texts)
{
    session_.SetTexts(texts);
    // The text translated is the table's, not the one the item shows, so the language can be
    // changed any number of times.
    for (const auto &[id, item] : actions_)
        item->setText(QString::fromUtf8(texts.Tr(PictureMenuRowOf(id).text)));
}

// Null for an id without an item on the desktop; callers have to test for it.
QAction *PictureSessionAdapter::action(PictureMenuId id) const
{
    for (const auto &[itemId, item] : actions_)
        if (itemId == id)
            return item;
    return nullptr;
}

// The session reckons with the width it was last told. It is therefore told again before each
// pointer position, key and readout size, so that a resized window is taken into account.
void PictureSessionAdapter::FollowShownWidth()
{
    session_.SetShownWidth(control_->width());
}

// Only fills and measures the label. The size returned lets the session choose a place, and
// PlaceReadout then shows it; readoutSpoken_ carries over to that call whether a screen reader is
// told.
ShownSize PictureSessionAdapter::ShowReadout(const std::string &text)
{
    readoutSpoken_ = true;
    const QString shown = QString::fromStdString(text);
    readout_->setText(shown);
    readout_->setAccessibleName(shown);
    readout_->adjustSize();
    FollowShownWidth();
    return {static_cast<double>(readout_->width()), static_cast<double>(readout_->height())};
}

ShownSize PictureSessionAdapter::ShowReadoutQuietly(const std::string &text)
{
    // The flight's readout on every frame: the label's text, and its
    // accessible name left as it was, told nothing.
    readoutSpoken_ = false;
    readout_->setText(QString::fromStdString(text));
    readout_->adjustSize();
    FollowShownWidth();
    return {static_cast<double>(readout_->width()), static_cast<double>(readout_->height())};
}

// The position is in the control's logical pixels, rounded to the nearest whole one: 100.5 becomes
// 101.
void PictureSessionAdapter::PlaceReadout(double left, double top)
{
    readout_->move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    readout_->show();
    readout_->raise();
    // A quiet readout stops here, or a screen reader would be sent a notice on every frame of a
    // flight.
    if (!readoutSpoken_)
        return;
    QAccessibleEvent event(readout_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PictureSessionAdapter::HideReadout()
{
    readout_->hide();
}

void PictureSessionAdapter::OverlayChanged(PixelRect damage)
{
    control_->OverlaysChanged(damage);
}

// Asking again while frames are running neither restarts the timer nor queues another immediate
// tick.
void PictureSessionAdapter::WantFrames(bool wanted)
{
    if (wanted && !frames_.isActive()) {
        frames_.start();
        // The first frame at once (a play's first ball), not a timer's
        // interval after the key.
        QTimer::singleShot(0, this, [this] {
            // This runs from the event loop, after WantFrames has returned, and the frames may
            // have been stopped in the meantime.
            if (frames_.isActive())
                session_.Tick(clock_.nsecsElapsed() * 1e-9);
        });
    } else if (!wanted) {
        frames_.stop();
    }
}

void PictureSessionAdapter::PlaySound(const SampleBuffer &sound)
{
    sound_.Play(sound);
}

void PictureSessionAdapter::StopSound()
{
    sound_.Stop();
}

void PictureSessionAdapter::Announce(const std::string &text)
{
    announcer_->Say(QString::fromStdString(text));
}

bool PictureSessionAdapter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The pointer's position is the top left corner of the device pixel
        // it is on; the probe measures from that pixel's centre.
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        // Half a device pixel, 0.25 logical ones at a ratio of 2, so a pointer at 80 is passed on
        // as 80.25. The values stay logical; the shown width given just before relates them to the
        // picture.
        const double half = 0.5 / control_->devicePixelRatioF();
        FollowShownWidth();
        session_.PointerAt(at.x() + half, at.y() + half);
        break;
    }
    case QEvent::Leave: session_.PointerLeft(); break;
    case QEvent::FocusOut:
        // A menu of the picture's own keeps the marker it was opened at.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            session_.PointerLeft();
        break;
    case QEvent::KeyPress:
        FollowShownWidth();
        // Only a key the session takes is consumed; the others go on to the control, so that Tab,
        // for one, can still move the focus.
        if (session_.Key(KeyOf(*static_cast<QKeyEvent *>(event))))
            return true;
        break;
    case QEvent::ContextMenu:
        // MenuRequested takes no position, so it is stored first: the session may call ShowMenu,
        // which opens the menu there, before MenuRequested returns.
        menuAt_ = static_cast<QContextMenuEvent *>(event)->globalPos();
        session_.MenuRequested();
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void PictureSessionAdapter::ShowMenu(const std::vector<PictureMenuEntry> &entries)
{
    for (const PictureMenuEntry &entry : entries) {
        if (QAction *item = action(entry.row->id)) {
            item->setEnabled(entry.enabled);
            // setChecked does not emit triggered, so bringing the tick up to date does not count
            // as a choice and does not reach session_.Choose.
            if (entry.row->checkable)
                item->setChecked(entry.checked);
        }
    }
    menu_->popup(menuAt_);
}

QString PictureSessionAdapter::AskPath(const FileRequest &file) const
{
    return QFileDialog::getSaveFileName(control_->window(), QString::fromUtf8(file.caption),
                                        QString::fromUtf8(file.fileName), QString::fromUtf8(file.fileType));
}

// The bytes were made before the dialog opened, so the file holds the state at the request,
// whatever happens while the dialog is up.
void PictureSessionAdapter::SaveText(const FileRequest &file, const std::string &bytes)
{
    const QString path = AskPath(file);
    // Cancelled: nothing happens.
    if (path.isEmpty())
        return;
    if (!WriteFile(path, bytes))
        ShowMessage(QString::fromUtf8(session_.texts().Tr(kNotSavedMessage)), session_.texts());
}

void PictureSessionAdapter::SavePicture(const FileRequest &file)
{
    const QString path = AskPath(file);
    if (path.isEmpty())
        return;
    // The picture is taken only now, after the dialog has closed. The overload with a path does
    // the writing and asks nothing.
    if (!SavePicture(path))
        ShowMessage(QString::fromUtf8(session_.texts().Tr(kNotSavedMessage)), session_.texts());
}

bool PictureSessionAdapter::SaveData(const QString &path) const
{
    return WriteFile(path, session_.DataFile());
}

bool PictureSessionAdapter::SavePicture(const QString &path) const
{
    const QImage picture = PictureImage(control_->surface());
    // Tested before the file is opened, so without a picture nothing is created or replaced.
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG"))
        return false;
    return file.commit();
}

void PictureSessionAdapter::CopyPicture()
{
    const QImage picture = PictureImage(control_->surface());
    // The clipboard outlives this call, so it is given an image with its own pixels. Without a
    // picture, its contents stay as they were.
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture.copy());
}

void PictureSessionAdapter::CopyText(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The desktop takes a link on its command line; the link itself is what
// there is to copy.
void PictureSessionAdapter::CopyLink(const std::string &link)
{
    CopyText(link);
}

} // namespace vrh
