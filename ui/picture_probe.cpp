// The desktop's probe: Qt's events to the form's probe, the marker through
// the control's overlay, the readout as a label over the picture, and the
// context menu's files and clipboard.
#include "ui/picture_probe.h"

#include "form/curves_csv.h"
#include "form/form_texts.h"
#include "form/probe_overlay.h"
#include "ui/dialogs.h"
#include "ui/image_control.h"
#include "ui/qt_text_painter.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>

#include <cmath>

namespace vrh {

// Qt's events for the control arrive in eventFilter, which turns them into picture coordinates or
// moves for probe_. What the probe returns goes to Changed, which repaints the control and places
// or hides the readout. The marker itself is drawn by the overlay callback set here, which reads
// probe_ whenever the control calls it. The menu's actions work on curves_ and the control's
// surface, so SetCurves has to be called whenever the curves shown change.
PictureProbe::PictureProbe(ImageControl *control)
    : QObject(control),
      control_(control),
      readout_(new QLabel(control)),
      menu_(new QMenu(control))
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

    saveDataAction = menu_->addAction(QString::fromUtf8(kSaveDataItem));
    savePictureAction = menu_->addAction(QString::fromUtf8(kSavePictureItem));
    copyPictureAction = menu_->addAction(QString::fromUtf8(kCopyPictureItem));
    copyDataAction = menu_->addAction(QString::fromUtf8(kCopyDataItem));
    connect(saveDataAction, &QAction::triggered, this,
            [this] { AskAndSave(kSaveDataCaption, kDataFileName, kDataFileType, &PictureProbe::SaveData); });
    connect(savePictureAction, &QAction::triggered, this, [this] {
        AskAndSave(kSavePictureCaption, kPictureFileName, kPictureFileType, &PictureProbe::SavePicture);
    });
    connect(copyPictureAction, &QAction::triggered, this, &PictureProbe::CopyPicture);
    connect(copyDataAction, &QAction::triggered, this, &PictureProbe::CopyData);

    // Without tracking, Qt reports moves only while a mouse button is held, and the marker would
    // not follow a hovering pointer.
    control_->setMouseTracking(true);
    control_->setContextMenuPolicy(Qt::DefaultContextMenu);
    control_->installEventFilter(this);
    control_->SetOverlay([this](const Raster &picture, RenderScale scale) -> std::optional<Raster> {
        if (!probe_.mark())
            return std::nullopt;
        return PictureWithProbe(picture, scale, probe_);
    });
}

void PictureProbe::SetTexts(const Catalogue &texts)
{
    texts_ = &texts;
    saveDataAction->setText(QString::fromUtf8(texts.Tr(kSaveDataItem)));
    savePictureAction->setText(QString::fromUtf8(texts.Tr(kSavePictureItem)));
    copyPictureAction->setText(QString::fromUtf8(texts.Tr(kCopyPictureItem)));
    copyDataAction->setText(QString::fromUtf8(texts.Tr(kCopyDataItem)));
    // The marker has not moved, but passing true makes Changed build a visible readout again in
    // the new language.
    Changed(true);
}

void PictureProbe::SetCurves(const std::vector<CurveAccount> &curves)
{
    curves_ = curves;
    const PlotSurface &surface = control_->surface();
    probe_.SetCurves(curves_, surface.controlWidth(), surface.controlHeight());
    Changed(true);
}

// A false ends here, so an event that changed nothing causes neither a repaint nor a notice to a
// screen reader.
void PictureProbe::Changed(bool changed)
{
    if (!changed)
        return;
    // Asked for before the marker is tested: a marker that has just gone must be wiped off the
    // picture too.
    control_->update();
    if (!probe_.mark()) {
        readout_->hide();
        return;
    }
    const QString text = QString::fromStdString(probe_.Readout(texts()));
    readout_->setText(text);
    readout_->setAccessibleName(text);
    // The label has to take the new text's size before it is measured for its place below.
    readout_->adjustSize();
    const PlotSurface &surface = control_->surface();
    const double perPixel = LogicalPerPicturePixel();
    // PlaceReadout reckons in picture pixels, the label in logical ones. Sizes are rounded up so
    // that the box is never smaller than the label: 121 logical pixels at 0.8 per picture pixel
    // are 151.25, so 152. The way back multiplies: a left edge of 200 becomes 160.
    const PixelRect box =
        PlaceReadout(probe_.MarkedRow().point, static_cast<std::int32_t>(std::ceil(readout_->width() / perPixel)),
                     static_cast<std::int32_t>(std::ceil(readout_->height() / perPixel)), surface.controlWidth(),
                     surface.controlHeight());
    readout_->move(static_cast<int>(std::lround(box.left * perPixel)),
                   static_cast<int>(std::lround(box.top * perPixel)));
    readout_->show();
    readout_->raise();
    QAccessibleEvent event(readout_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// A control 600 logical pixels wide showing a picture of 750 gives 0.8. Where either width is zero
// the answer is 1.0, so callers can divide by it. Heights use the same factor, which relies on the
// picture being scaled evenly.
double PictureProbe::LogicalPerPicturePixel() const
{
    const int pictureWidth = control_->surface().controlWidth();
    return pictureWidth > 0 && control_->width() > 0 ? static_cast<double>(control_->width()) / pictureWidth : 1.0;
}

// Returning true keeps an event from the control. Pointer, leave and focus events are only
// observed and still reach it; arrow keys and the context menu end here.
bool PictureProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The pointer's position is the top left corner of the device pixel
        // it is on; the probe measures from that pixel's centre, in picture
        // pixels (fewer logical ones each in a window fitted to a small
        // screen).
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        // Half a device pixel in logical units. At a device pixel ratio of 2 it is 0.25, so x = 80
        // with 0.8 logical pixels per picture pixel is probed at 80.25 / 0.8 = 100.3125.
        const double half = 0.5 / control_->devicePixelRatioF();
        const double perPixel = LogicalPerPicturePixel();
        Changed(probe_.PointAt((at.x() + half) / perPixel, (at.y() + half) / perPixel));
        break;
    }
    case QEvent::Leave:
        Changed(probe_.Leave());
        break;
    case QEvent::FocusOut:
        // A menu of the picture's own keeps the marker it was opened at.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            Changed(probe_.Leave());
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // One of these modifiers is enough to turn Left and Right into jumps; Up and Down ignore
        // them.
        const bool jump = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        std::optional<Probe::Move> move;
        switch (key->key()) {
        case Qt::Key_Left: move = jump ? Probe::Move::Top : Probe::Move::PreviousStep; break;
        case Qt::Key_Right: move = jump ? Probe::Move::Landing : Probe::Move::NextStep; break;
        case Qt::Key_Up: move = Probe::Move::PreviousCurve; break;
        case Qt::Key_Down: move = Probe::Move::NextCurve; break;
        default: break;
        }
        if (!move)
            break;
        Changed(probe_.Step(*move));
        // Consumed even if the step changed nothing, so an arrow key at the end of a curve does
        // not go on to the control or its parents.
        return true;
    }
    case QEvent::ContextMenu:
        ShowMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// What can be chosen is worked out at each opening. popup returns at once; the choice arrives
// later through the actions' triggered signals.
void PictureProbe::ShowMenu(QPoint at)
{
    const bool curves = !curves_.empty();
    const bool picture = control_->surface().picture() != nullptr;
    saveDataAction->setEnabled(curves);
    copyDataAction->setEnabled(curves);
    savePictureAction->setEnabled(picture);
    copyPictureAction->setEnabled(picture);
    menu_->popup(at);
}

// The member pointer says what is written once a path is chosen. Caption and file type are
// translated at the time of asking, the suggested file name is used as it is.
void PictureProbe::AskAndSave(const char *caption, const char *fileName, const char *fileType,
                              bool (PictureProbe::*save)(const QString &) const)
{
    const QString path = QFileDialog::getSaveFileName(control_->window(), QString::fromUtf8(texts().Tr(caption)),
                                                      QString::fromUtf8(fileName),
                                                      QString::fromUtf8(texts().Tr(fileType)));
    // Cancelled: nothing happens.
    if (path.isEmpty())
        return;
    if (!(this->*save)(path))
        ShowMessage(QString::fromUtf8(texts().Tr(kNotSavedMessage)), texts());
}

bool PictureProbe::SaveData(const QString &path) const
{
    const PlotSurface &surface = control_->surface();
    const std::string csv = CurvesCsvFile(curves_, surface.controlWidth(), surface.controlHeight(), texts());
    // Written whole or not at all: a failed save leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result need not be looked at here: QSaveFile remembers a failed write, and commit then
    // returns false.
    file.write(csv.data(), static_cast<qint64>(csv.size()));
    return file.commit();
}

bool PictureProbe::SavePicture(const QString &path) const
{
    const QImage picture = PictureImage(control_->surface());
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    // Leaving without commit discards what was written so far, so a PNG that fails halfway does
    // not replace an older file.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG"))
        return false;
    return file.commit();
}

void PictureProbe::CopyPicture() const
{
    const QImage picture = PictureImage(control_->surface());
    // The copy owns its pixels, so the clipboard can keep it after this method has returned.
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture.copy());
}

void PictureProbe::CopyData() const
{
    const PlotSurface &surface = control_->surface();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(CurvesCsv(curves_, surface.controlWidth(), surface.controlHeight(), texts())));
}

} // namespace vrh
