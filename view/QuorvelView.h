// CQuorvelView: the spread view. Paints the eleven card places of the Celtic cross from
// theDeck, holds the scroll targets and the raised card of a reading, and prints the spread.
#pragma once

#include "deck/Catalogue.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ScrollView.h"
#include "view/CardCache.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CQuorvelView : public CScrollView {
public:
  // How a picture is drawn; the deck's reversed flag (0 or 1) is one of these as it stands.
  using CardTransform = int;
  static constexpr CardTransform Upright = 0;
  static constexpr CardTransform Reversed = 1; // a half turn
  static constexpr CardTransform Crossing = 2; // a quarter turn clockwise onto the red canvas

  // The red background of the crossing card, 201 x 121; its size is the size of a crossing block.
  static constexpr catalogue::BitmapId IDB_CROSSING_CANVAS = 249;

  // Which card a paint draws once more, on top, after the normal order.
  using RaiseMode = int;
  static constexpr RaiseMode RaiseNone = 0;
  static constexpr RaiseMode RaiseSubject = 1; // the subject card
  static constexpr RaiseMode RaiseCover = 2;   // position 1, the card that covers the subject

  // Logical pixels, MM_TEXT. At the home position the spread centre shows at client (250, 100).
  static constexpr CSize kScrollArea{2000, 2000};
  static constexpr CPoint kSpreadCentre{1000, 1000}; // the subject card's top-left corner
  static constexpr CPoint kHomeScroll{750, 900};
  static constexpr int kScrollTargets = 9; // positions 2 to 10

  CQuorvelView();
  ~CQuorvelView() override = default;

  // Draws the picture with its block's top-left corner at logical (x, y) of pDC. Any transform
  // but Reversed and Crossing draws upright; a number that names no picture draws nothing.
  // The block is drawn at the density of pDC's surface, from the pictures for that density.
  static void DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC, CardTransform transform);
  // The same, the block cached in cards for the next paint.
  static void DrawCard(int x, int y, catalogue::BitmapId bitmap, CDC* pDC, CardTransform transform,
                       CCardCache& cards);

  // Added to kHomeScroll, element k gives the scroll target of position k + 2.
  std::array<int, kScrollTargets> scrollDeltaY;
  std::array<int, kScrollTargets> scrollDeltaX;
  RaiseMode raiseMode;
  int subjectSuit;  // a catalogue::Suit; the reading writes it before it reads it
  int subjectCourt; // a catalogue::CourtRank, likewise

  // One block of a paint: where its top-left corner goes, its picture and its turn, and the
  // place (a SpreadPosition) it shows.
  struct CardDraw {
    CPoint topLeft;
    catalogue::BitmapId bitmap;
    CardTransform transform;
    int place;
  };
  // What a paint draws now, in order: the eleven places from theDeck, then the raised card.
  std::vector<CardDraw> PaintOrder() const;
  // A spread to paint in place of theDeck's: a past reading's, for a view that is only a
  // picture. Each place's picture and reversed flag, as the deck would give them.
  struct RecordedSpread {
    std::array<catalogue::BitmapId, catalogue::kSpreadPlaces> pictures{};
    std::array<int, catalogue::kSpreadPlaces> reversed{};
  };
  void ShowRecorded(const RecordedSpread& spread) { recorded_ = spread; }
  // The place whose block shows at a logical point: of the blocks there, the one painted last.
  std::optional<int> PlaceAt(CPoint logical) const;
  // The smallest rectangle holding every block a paint draws now, in logical pixels.
  CRect CardsBounds() const;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, void* hintObject) override;
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // ID_DO_READING: one whole reading, from the subject card to the tenth interpretation. It is
  // defined in reading/, which holds the dialogs it shows.
  void OnDoReading();
  // The interpretation box of a revealed position (1 to 10) once more, with the texts the
  // reading showed. Defined in reading/ beside the reading.
  void LookAgain(int position);

  // The reading's scroll positions are logical pixels, the Parts' own at 100%. Zoomed, the bars
  // hold them scaled about kZoomAnchor, so each card reaches the same place in the window that
  // it reaches at 100%. These hide the bars' own, which count device pixels.
  static constexpr CPoint kZoomAnchor{250, 100}; // the subject card's client point at home
  static constexpr int kZoomStep = 25;           // percent
  static constexpr int kZoomMin = 25;
  static constexpr int kZoomMax = 200;
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  void ScrollToPosition(CPoint logical);
  // The logical scroll position the view stands at (what SetScrollPos was last given, or where
  // the user scrolled to).
  CPoint GetLogicalScrollPosition() const { return logicalScroll_; }
  int GetZoom() const { return zoom_; }
  // Sets the zoom (percent, limited to kZoomMin..kZoomMax), keeping the logical position.
  void SetZoom(int percent);
  // The largest zoom that shows the whole cross in the client area, the cross in view.
  void ZoomToFit();
  // A client point as a logical one, and back, at the zoom and scroll position of now.
  CPoint ClientToLogical(CPoint client) const;
  // Scrolls to a position as the reading did and rings its card (0: no ring); the ring is the
  // only change to the paint, and only while a place is chosen.
  void ShowPosition(int position);
  int GetChosenPosition() const { return chosen_; }
  // The blocks this view's paints draw from and keep; without one, each paint draws afresh.
  void UseCardCache(CCardCache& cards) { cards_ = &cards; }

protected:
  static const platform::MessageMap* GetThisMessageMap();
  const platform::MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

  // The background, then every place: each block is opaque and of the same size at every paint, so
  // a paint over the background shows what a paint over the last picture would.
  bool PaintCoversClient() const override { return true; }
  void OnPaint();
  void OnMouseMove(UINT keys, CPoint point);
  void OnLButtonDblClk(UINT keys, CPoint point);
  void OnKeyDown(UINT virtualKey, LPARAM modifiers);
  BOOL OnMouseWheel(UINT keys, short delta, CPoint screen);
  void OnContextMenu(HWND window, CPoint screen);
  LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
  void OnZoomIn() { SetZoom(zoom_ + kZoomStep); }
  void OnZoomOut() { SetZoom(zoom_ - kZoomStep); }
  void OnZoomFit() { ZoomToFit(); }
  void OnZoomActual() { SetZoom(100); }

private:
  // The size of the block a paint entry draws.
  CSize BlockSize(const CardDraw& draw) const;
  // Tells the host what the pointer rests on and what the spread holds, where either changed.
  void UpdateSpreadTexts();
  // The scroll area at the zoom of now.
  CSize ZoomedArea() const { return {kScrollArea.cx * zoom_ / 100, kScrollArea.cy * zoom_ / 100}; }
  // The bars' device position for a logical one at the zoom of now.
  int DeviceScroll(int bar, int logical) const;
  // The zoomed paint: the cards at 100% into a picture of their own, scaled into the window.
  void DrawZoomed(CDC* pDC);
  // The ring round the chosen position's block, at the zoom of now.
  void DrawRing(CDC* pDC);
  // After the user scrolled: the logical position follows the bars.
  void FollowBars();
  // The zoom from the profile and back.
  void KeepZoom() const;

  std::optional<RecordedSpread> recorded_;
  int zoom_ = 100;
  CPoint logicalScroll_;
  int chosen_ = 0; // the position ringed, 0: none

  bool readingRuns_ = false;        // set by OnDoReading while it runs
  bool journalFailureTold_ = false; // the last reading could not be kept, and the user knows
  std::optional<CPoint> pointer_;   // the pointer's last client point over the view
  std::string shownTip_;            // what the host was last told, to tell it changes only
  std::string shownDescription_;
  mutable std::map<catalogue::BitmapId, CSize> pictureSizes_;
  CCardCache* cards_ = nullptr; // shared with the other spread windows, on screen and on paper
};
