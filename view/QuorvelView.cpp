// CQuorvelView: the layout of the cross, the paint order, the scroll targets and printing.
#include "view/QuorvelView.h"

#include "deck/CardDeck.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Host.h"
#include "platform/ui/StandardIds.h"
#include "res/resource.h"
#include "view/SpreadText.h"

#include <algorithm>
#include <charconv>

namespace {

// How a place's picture is turned.
enum class Turn { Upright, DeckFlag, Crossing };

struct Place {
  CPoint offset; // of the block's top-left corner from the spread centre
  Turn turn;
};

// The Celtic cross, roughly to scale (top-left corners in logical pixels). 0 is the subject
// card; 1 lies on it 10 pixels right and down, so a strip of 0 shows along its top and left;
// the crossing block 2 lies across both, centred on 0.
//
//    x:  800      1000     1200       1450
//  y 685                              +----+
//    770          +----+              | 10 |
//                 | 3  |              +----+
//    895          +----+              | 9  |
//   1000 +----+   +-+----+   +----+   +----+
//        | 6  | +=|=|=2==|=+ | 5  |   +----+
//        |    | +=|=|====|=+ |    |   | 8  |
//        +----+   +-| 1  |   +----+   +----+
//                   +----+            +----+
//   1230          +----+              | 7  |
//                 | 4  |              +----+
//                 +----+
//
// Painted in this order, the table's; the raised card, if any, after all of them.
constexpr std::array<Place, catalogue::kSpreadPlaces> kPlaces = {{
    {{0, 0}, Turn::Upright},       // 0, the subject card
    {{10, 10}, Turn::DeckFlag},    // 1, covers it
    {{-40, 40}, Turn::Crossing},   // 2, crosses it, whatever its flag
    {{0, -230}, Turn::DeckFlag},   // 3, above
    {{0, 230}, Turn::DeckFlag},    // 4, below
    {{200, 0}, Turn::DeckFlag},    // 5, right
    {{-200, 0}, Turn::DeckFlag},   // 6, left
    {{450, 315}, Turn::DeckFlag},  // 7, the column's foot
    {{450, 105}, Turn::DeckFlag},  // 8
    {{450, -105}, Turn::DeckFlag}, // 9
    {{450, -315}, Turn::DeckFlag}, // 10, the column's head
}};

} // namespace

const platform::MessageMap* CQuorvelView::GetThisMessageMap() {
  static constexpr std::array kEntries = {
      ON_COMMAND<&CQuorvelView::OnDoReading>(ID_DO_READING),
      ON_COMMAND<&CView::OnFilePrint>(ID_FILE_PRINT),
      ON_COMMAND<&CView::OnFilePrint>(ID_FILE_PRINT_DIRECT),
      ON_COMMAND<&CView::OnFilePrintPreview>(ID_FILE_PRINT_PREVIEW),
      ON_WM_PAINT<&CQuorvelView::OnPaint>(),
      ON_WM_MOUSEMOVE<&CQuorvelView::OnMouseMove>(),
      ON_WM_LBUTTONDBLCLK<&CQuorvelView::OnLButtonDblClk>(),
      // Beside the Parts: zoom, keys and the shortcut menu (ViewZoom.cpp).
      ON_WM_KEYDOWN<&CQuorvelView::OnKeyDown>(),
      ON_WM_MOUSEWHEEL<&CQuorvelView::OnMouseWheel>(),
      ON_WM_CONTEXTMENU<&CQuorvelView::OnContextMenu>(),
      ON_MESSAGE<&CQuorvelView::OnHScroll>(WM_HSCROLL),
      ON_MESSAGE<&CQuorvelView::OnVScroll>(WM_VSCROLL),
      ON_COMMAND<&CQuorvelView::OnZoomIn>(ID_ZOOM_IN),
      ON_COMMAND<&CQuorvelView::OnZoomOut>(ID_ZOOM_OUT),
      ON_COMMAND<&CQuorvelView::OnZoomFit>(ID_ZOOM_FIT),
      ON_COMMAND<&CQuorvelView::OnZoomActual>(ID_ZOOM_ACTUAL),
  };
  static const platform::MessageMap map{CScrollView::GetThisMessageMap(), kEntries};
  return &map;
}

CQuorvelView::CQuorvelView() : raiseMode(RaiseNone) {
  // Scrolling to position 3 to 10 brings its card where the subject card shows at home: the
  // delta is the place's offset. Position 2 lies on the subject card, so home is its target.
  for (int k = 0; k < kScrollTargets; ++k) {
    const int position = k + 2;
    const CPoint delta = position == 2 ? CPoint{} : kPlaces[position].offset;
    scrollDeltaX[k] = delta.x;
    scrollDeltaY[k] = delta.y;
  }
}

BOOL CQuorvelView::PreCreateWindow(CREATESTRUCT& cs) {
  return CScrollView::PreCreateWindow(cs);
}

void CQuorvelView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  // The zoom the user left, if any; none keeps the Parts' 100%.
  if (const auto kept = platform::AfxGetHost().Profile().GetString("View", "Zoom")) {
    int percent = 100;
    std::from_chars(kept->data(), kept->data() + kept->size(), percent);
    zoom_ = std::clamp(percent, kZoomMin, kZoomMax);
  }
  SetScrollSizes(MM_TEXT, ZoomedArea(), sizeDefault, sizeDefault);
  // Straight onto the bars, vertical first; the first paint takes the position from them.
  SetScrollPos(SB_VERT, kHomeScroll.y, TRUE);
  SetScrollPos(SB_HORZ, kHomeScroll.x, TRUE);
}

void CQuorvelView::OnUpdate(CView* sender, LPARAM hint, void* hintObject) {
  CScrollView::OnUpdate(sender, hint, hintObject);
}

std::vector<CQuorvelView::CardDraw> CQuorvelView::PaintOrder() const {
  auto draw = [this](int place) {
    const Place& p = kPlaces[place];
    const CardTransform transform = p.turn == Turn::Upright    ? Upright
                                    : p.turn == Turn::Crossing ? Crossing
                                    : recorded_                ? recorded_->reversed[place]
                                                               : theDeck.GetReversed(place);
    const catalogue::BitmapId picture =
        recorded_ ? recorded_->pictures[place] : theDeck.GetDisplayBitmap(place);
    return CardDraw{kSpreadCentre + p.offset, picture, transform, place};
  };
  std::vector<CardDraw> order;
  for (int place = 0; place < catalogue::kSpreadPlaces; ++place)
    order.push_back(draw(place));
  if (raiseMode == RaiseSubject) order.push_back(draw(0));
  if (raiseMode == RaiseCover) order.push_back(draw(1));
  return order;
}

void CQuorvelView::OnDraw(CDC* pDC) {
  if (zoom_ != 100 && !pDC->IsPrinting()) {
    DrawZoomed(pDC);
  } else {
    if (cards_) cards_->BeginPaint();
    for (const CardDraw& d : PaintOrder()) {
      if (cards_)
        DrawCard(d.topLeft.x, d.topLeft.y, d.bitmap, pDC, d.transform, *cards_);
      else
        DrawCard(d.topLeft.x, d.topLeft.y, d.bitmap, pDC, d.transform);
    }
  }
  if (!pDC->IsPrinting()) DrawRing(pDC);
}

BOOL CQuorvelView::OnPreparePrinting(CPrintInfo* pInfo) {
  return DoPreparePrinting(pInfo);
}

void CQuorvelView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CQuorvelView::OnEndPrinting(CDC*, CPrintInfo*) {}

CSize CQuorvelView::BlockSize(const CardDraw& draw) const {
  // A crossing block is its canvas; any other block is its picture, upright or turned.
  const catalogue::BitmapId picture =
      draw.transform == Crossing ? IDB_CROSSING_CANVAS : draw.bitmap;
  const auto known = pictureSizes_.find(picture);
  if (known != pictureSizes_.end()) return known->second;
  CBitmap bitmap;
  CSize size;
  if (bitmap.LoadBitmap(static_cast<UINT>(picture))) {
    BITMAP info;
    bitmap.GetBitmap(&info);
    size = CSize(info.bmWidth, info.bmHeight);
  }
  pictureSizes_.emplace(picture, size);
  return size;
}

std::optional<int> CQuorvelView::PlaceAt(CPoint logical) const {
  const std::vector<CardDraw> order = PaintOrder();
  // Topmost first; reverse iterators, as clang 14 can't compile GCC 12's std::views::reverse.
  for (auto top = order.rbegin(); top != order.rend(); ++top) {
    const CardDraw& d = *top;
    const CSize size = BlockSize(d);
    if (logical.x >= d.topLeft.x && logical.x < d.topLeft.x + size.cx && logical.y >= d.topLeft.y &&
        logical.y < d.topLeft.y + size.cy) {
      return d.place;
    }
  }
  return std::nullopt;
}

CRect CQuorvelView::CardsBounds() const {
  CRect bounds;
  for (const CardDraw& d : PaintOrder()) {
    const CRect block(d.topLeft, BlockSize(d));
    if (bounds.IsRectEmpty()) {
      bounds = block;
      continue;
    }
    bounds = CRect(std::min(bounds.left, block.left), std::min(bounds.top, block.top),
                   std::max(bounds.right, block.right), std::max(bounds.bottom, block.bottom));
  }
  return bounds;
}

void CQuorvelView::UpdateSpreadTexts() {
  platform::WindowPeer* peer = GetPeer();
  if (!peer) return;
  std::string tip;
  if (pointer_) {
    if (const auto place = PlaceAt(ClientToLogical(*pointer_))) tip = spread::PlaceTip(*place);
  }
  if (tip != shownTip_) {
    peer->SetToolTip(tip);
    shownTip_ = std::move(tip);
  }
  std::string description = spread::Description();
  if (description != shownDescription_) {
    peer->SetAccessibleText(spread::kAccessibleName, description);
    shownDescription_ = std::move(description);
  }
}

void CQuorvelView::OnPaint() {
  // Every change of the spread is followed by a paint, so this keeps both texts current.
  UpdateSpreadTexts();
  CScrollView::OnPaint();
}

void CQuorvelView::OnMouseMove(UINT, CPoint point) {
  pointer_ = point;
  UpdateSpreadTexts();
}

void CQuorvelView::OnLButtonDblClk(UINT, CPoint point) {
  if (readingRuns_) return;
  const auto place = PlaceAt(ClientToLogical(point));
  if (place && *place >= 1 && spread::IsRevealed(*place)) LookAgain(*place);
}
