/*
 * Builds the server list as JSON text and the notice as a fixed HTML page. The list comes from the
 * constant `servers` table and the caller's arguments, so neither function keeps state or reads
 * the database.
 */
#include "realm/services/route_service.h"

#include "base/json.h"
#include "base/string_util.h"

namespace palace::realm {

std::string routeReply(std::string_view host, double version, const WebPaymentPages* webPayment) {
    // Host and path are joined as they stand. The paths begin with a slash, so a host `h` gives
    // `h/game/1` for the first server, and one that ends in a slash would give two.
    const auto url = [host](std::string_view path) { return std::string{host}.append(path); };
    const auto entry = [&](const ServerEntry& server) {
        return Json::record({
            {"sid", std::to_string(server.id)},
            {"name", server.name},
            {"state", server.state},
            {"rankUrl", url(server.path)},
            {"noticeUrl", url(noticePath)},
            {"openNotice", server.opensNotice ? 1 : 0},
        });
    };
    // Without `webPayment` the payment fields are still present, as 0 and empty texts.
    const Json other = Json::record({
        {"ver", formatNumber(version)},
        {"userCenterUrl", url(userCentrePath)},
        {"openNotice", 0},
        {"openNoticeUrl", url(noticePath)},
        {"apkDownUrl", url(noticePath)},
        {"isMycard", webPayment ? 1 : 0},
        {"mycardBilling", webPayment ? webPayment->billing : ""},
        {"mycardIngame", webPayment ? webPayment->ingame : ""},
        {"isopencode", 1},
        {"forum", ""},
    });
    return Json::record({{"url", Json::listOf(servers, entry)}, {"other", other}}).dump();
}

std::string noticePage() {
    return R"(<!DOCTYPE html>
<html lang="zh-Hant">
<head><meta charset="utf-8"><title>開服公告</title></head>
<body>
<h1>開服公告</h1>
<p>恭迎陛下登基！新朝初立，百廢待興，滿朝文武靜候聖裁。</p>
<h2>每日朝務</h2>
<p>上朝徵收可充實國庫，徵收次數會隨時間恢復。</p>
<p>每日簽到，累計天數即可開啟寶箱，每月一日重新計算。</p>
<h2>體力</h2>
<p>體力每五分鐘恢復一點，各項每日次數於零時重置。</p>
<p>願陛下江山永固，國泰民安。</p>
</body>
</html>
)";
}

}  // namespace palace::realm
