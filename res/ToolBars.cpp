// Tool bar 129: the reading and the About box, cut from bitmap 129.
#include "res/ResourceTables.h"
#include "res/resource.h"

namespace res {
namespace {

constexpr UINT mainButtons[] = {ID_DO_READING, ID_APP_ABOUT};

constexpr platform::ToolBarResource toolBars[] = {
    {IDR_QUORVETYPE, IDB_TOOLBAR, 16, 15, mainButtons},
};

} // namespace

std::span<const platform::ToolBarResource> ToolBars() {
  return toolBars;
}

} // namespace res
