/*
 * Builds the Panel View window around a PanelPictureView and keeps it following the grid and the
 * design through the two listener interfaces. A change that arrives while the window is hidden
 * only sets stale_, and showEvent() draws everything anew before the window appears. While
 * visible, a cell change relights just the elements at that cell's address, and a design change
 * redraws the whole picture. A click on an element goes to openRecord, which the owner sets,
 * together with the table, record and line that element comes from.
 */
#include "app/panel/panel_view_form.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/context/app_context.h"
#include "app/widgets/escape_closes.h"
#include "app/widgets/panel_picture_view.h"
#include "core/panel/grid_cell.h"
#include "core/panel/panel_session.h"
#include "core/picture/panel_picture.h"

namespace {

// The window opens this wide, as tall as the picture's shape asks within
// the limits below.
constexpr int kOpenWidth = 900;
constexpr int kOpenMinHeight = 160;
constexpr int kOpenMaxHeight = 640;

}  // namespace

TPanelViewForm::TPanelViewForm(AppContext& context, lumadex::PanelSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("PanelViewForm"));
    setWindowTitle(QStringLiteral("Panel View"));
    closeOnEscape(this);
    // The view sits beside the panel editor, which has the focus while the
    // user works: hovering still names what is under the mouse.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    picture_ = new PanelPictureView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    connect(picture_, &PanelPictureView::elementClicked, this, &TPanelViewForm::elementClicked);
    context.undoStack.addShortcuts(this);

    // The picture is drawn first because the opening height is worked out from its shape.
    redraw();
    const lumadex::PanelPicture& drawn = *picture_->picture();
    // Height over width, with 0.25 when the width is 0: 900 times 0.25 gives 225, which is inside
    // 160 to 640; a tall picture with shape 1 would ask for 900 and be held to 640.
    const double shape = drawn.width() > 0 ? drawn.height() / drawn.width() : 0.25;
    resize(kOpenWidth, std::clamp(static_cast<int>(std::lround(kOpenWidth * shape)), kOpenMinHeight,
                                  kOpenMaxHeight));

    // Listeners are added after the first draw, and the destructor removes them, so no callback
    // reaches a window that is already gone.
    session_.grid().addListener(this);
    session_.document().addListener(this);
}

TPanelViewForm::~TPanelViewForm() {
    session_.document().removeListener(this);
    session_.grid().removeListener(this);
}

void TPanelViewForm::redraw() {
    picture_->setPicture(lumadex::checkedPanelPicture(session_.project()),
                         session_.grid().displayImage());
    stale_ = false;
}

void TPanelViewForm::showEvent(QShowEvent* event) {
    // A stale picture is redrawn before the base class shows the window, so the first paint
    // already shows the current design.
    if (stale_) redraw();
    QWidget::showEvent(event);
}

void TPanelViewForm::cellChanged(int cell, bool /*on*/, lumadex::RamPair /*currentRamBit*/) {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    // A stale picture gets no partial update; the full redraw on showing takes everything in at
    // once.
    if (!stale_)
        picture_->imageChanged(lumadex::GridCell::address(cell), session_.grid().displayImage());
}

void TPanelViewForm::designChanged(const lumadex::DesignChange& /*change*/) {
    if (isVisible())
        redraw();
    else
        stale_ = true;
}

void TPanelViewForm::elementClicked(int element) {
    const lumadex::PanelPicture* drawn = picture_->picture();
    // With no handler set or no picture drawn, a click does nothing.
    if (!openRecord || !drawn) return;
    const lumadex::PictureElement& e = drawn->elements()[static_cast<std::size_t>(element)];
    switch (e.kind) {
        case lumadex::PictureKind::Segment:
            // Only segments pass a line, their slot; icons and wheel points pass -1, which
            // showRecord turns into keeping the page's line selection.
            openRecord(lumadex::DesignTable::Digits, e.record, e.slot);
            break;
        case lumadex::PictureKind::Icon:
            openRecord(lumadex::DesignTable::Icons, e.record, -1);
            break;
        case lumadex::PictureKind::Wheel:
            openRecord(lumadex::DesignTable::Wheel, e.record, -1);
            break;
    }
}
