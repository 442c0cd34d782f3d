// The interface texts that the game quotes word for word, held against the shipped files.

#include <gtest/gtest.h>

#include "base/install_paths.h"
#include "core/texts.h"
#include "platform/missing_assets.h"

namespace palace {
namespace {

// One section of the text tables with its expected wordings. The section is only a view, which is
// fine for the string literals used here but would dangle for a temporary string.
struct QuotedSection {
    std::string_view section;
    std::vector<std::string> texts;  ///< from index 1
};

TEST(ShippedTexts, HoldTheQuotedWordings) {
    // A wording's place in its list is its index, so repeated wordings must stay where they are:
    // 暫無活動 stands at 1, 15 and 20 of activityScene. Leaving one out would shift all that follow it
    // in the section.
    const std::vector<QuotedSection> quoted{
        {"dataNetworkedMod", {"您的網絡不給力", "請稍后再試!", "服務器連接超時", "請重新登錄!"}},
        {"common", {"剛剛", "分鐘前", "小時前", "天前"}},
        {"achieveScene1", {"獎勵", "【", "】x", "進度 : "}},
        {"buyPalace", {"元寶不足", "已有: ", "價格:"}},
        {"chatScene",
         {"【世界】", "輸入內容不能為空", "輸入內容不能全為空格", "字數過長", "含有非法字符：", "暫未開放",
          " 最多可以輸入", "個字"}},
        {"dailyTaskScene", {"積分", "領取寶箱需要達到每日積分: ", "積分", "元寶x", "銀兩x"}},
        {"activityScene",
         {"暫無活動",
          "本次出使費用為",
          "元寶，是否確定出使？",
          "(每日前",
          "次出使免費，之后出使需要花費元寶)",
          "元寶不足",
          "今日出使次數已達上限",
          "本次出使費用",
          "每日前",
          "次出使免費",
          "出使次數:",
          "您的網絡不給力",
          "是否重新連接",
          "購買失敗, 限購已刷新",
          "暫無活動",
          "已有: ",
          "價格: ",
          "元寶不足",
          "銀兩不足",
          "暫無活動",
          "已購買元寶: ",
          "倒計時: ",
          "具體作用: ",
          "當前數量: ",
          "累計購買",
          "可獲得",
          "數量x",
          "未達到領取條件",
          "未達到領取條件",
          "當前體力: ",
          "(舉行國宴可以恢復",
          "點體力)",
          "可舉行國宴",
          "已舉行國宴",
          "國宴未開啟",
          "國宴已結束",
          "已舉行國宴",
          "點-",
          "點",
          "君王我軍體力充沛,征戰討伐叛軍在即",
          "體力已經恢復",
          "(挑戰其他玩家就有機會獲得謀略碎片)",
          "防守勝率：",
          "今日挑戰次數：",
          "暫無匹配對手",
          "等    級：",
          "防守勝率：",
          "道具不足",
          "使用奮戰旗挑戰",
          "需求數量: 1",
          "現有數量: ",
          "挑戰次數已用完",
          "銀兩不足",
          "花費："}},
    };
    MissingAssets missing;
    const Texts texts{defaultTablesDir(), missing};
    for (const auto& [section, wordings] : quoted) {
        for (std::size_t place = 0; place < wordings.size(); ++place) {
            // Indices count from 1 and the vector from 0, so place 0 asks for index 1.
            const TextId id{section, static_cast<int>(place) + 1};
            EXPECT_EQ(texts[id], wordings[place]) << section << " " << id.index;
        }
    }
    // A lookup that finds nothing gives an empty text and records the section and index here, so
    // this also catches an entry that is absent from the files.
    EXPECT_TRUE(missing.all().empty());
}

}  // namespace
}  // namespace palace
