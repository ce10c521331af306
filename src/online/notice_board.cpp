/*
 * Shows a signed-in player the first controller row's notice, or a stock line when there is no row
 * or text.
 */
#include "online/notice_board.h"

namespace vantrell {

void NoticeBoard::NoticeOpen() {
  if (!account.RequireLogin()) return;
  calls.Query<ControllerTable>({}, {"获取数据中……", kQueryFailed}, [this](const auto& rows) {
    const std::string notice = rows.empty() ? "" : rows.front().notice.value_or("");
    PanelNotice.announcement.SetText(notice.empty() ? "暂无公告" : notice);
    PanelNotice.Show();
  });
}

}  // namespace vantrell
