// Every Chinese text that the client shows comes from the text tables, but for the few wordings that it keeps as its
// own. A new text in the code fails here: it belongs in assets/data/texts, named in the feature's texts.h.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace palace {
namespace {

struct Literal {
    std::string text;
    int line = 0;
};

bool isIdentifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The letters and digits that stand right before `at`.
std::string_view wordBefore(std::string_view code, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && isIdentifier(code[start - 1])) --start;
    return code.substr(start, at - start);
}

bool startsWithDigit(std::string_view code, std::size_t at) {
    const std::string_view word = wordBefore(code, at);
    return !word.empty() && std::isdigit(static_cast<unsigned char>(word.front()));
}

bool isRawPrefix(std::string_view word) {
    return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

/// The string literals of C++ source, as they are written, without those in comments and character literals.
std::vector<Literal> stringLiterals(std::string_view code) {
    std::vector<Literal> found;
    int line = 1;
    const auto skipTo = [&](std::size_t& at, std::string_view end) {
        const std::size_t stop = std::min(code.find(end, at), code.size());
        line += static_cast<int>(std::count(code.begin() + at, code.begin() + stop, '\n'));
        at = std::min(stop + end.size(), code.size());
    };
    for (std::size_t at = 0; at < code.size();) {
        const char c = code[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (code.substr(at, 2) == "//") {
            skipTo(at, "\n");
            ++line;
        } else if (code.substr(at, 2) == "/*") {
            skipTo(at, "*/");
        } else if (c == '\'' && startsWithDigit(code, at)) {
            ++at;  // a digit separator
        } else if (c == '"' && isRawPrefix(wordBefore(code, at))) {
            const std::size_t open = code.find('(', at);
            const std::string end = ")" + std::string{code.substr(at + 1, open - at - 1)} + "\"";
            const int startLine = line;
            const std::size_t from = open + 1;
            at = from;
            skipTo(at, end);
            found.push_back({std::string{code.substr(from, at - end.size() - from)}, startLine});
        } else if (c == '"' || c == '\'') {
            std::size_t end = at + 1;
            while (end < code.size() && code[end] != c && code[end] != '\n') end += code[end] == '\\' ? 2 : 1;
            if (c == '"') found.push_back({std::string{code.substr(at + 1, end - at - 1)}, line});
            at = end + 1;
        } else {
            ++at;
        }
    }
    return found;
}

/// Whether a UTF-8 text holds a Chinese character, and not only Chinese punctuation.
bool hasChineseCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int i = 1; i < length && at + i < text.size(); ++i) point = point << 6 | (text[at + i] & 0x3F);
        if ((point >= 0x3400 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
            (point >= 0x20000 && point <= 0x2FFFF)) {
            return true;
        }
        at += length;
    }
    return false;
}

TEST(CodeTexts, FindsTheLiteralsOfTheCode) {
    const std::string code = R"code(
        int a = 1'000'000 + 0xFF'FF;  // "在註釋中"
        /* "也在註釋中"
           "還在" */ char b = '"';
        auto c = "第一" "第二\"";
        auto d = u8R"x(原樣"的)"文字)x";
        auto e = LR"(寬)";
    )code";
    std::vector<std::pair<std::string, int>> seen;
    for (const Literal& literal : stringLiterals(code)) seen.emplace_back(literal.text, literal.line);
    const std::vector<std::pair<std::string, int>> expected{
        {"第一", 5}, {R"(第二\")", 5}, {R"x(原樣"的)"文字)x", 6}, {"寬", 7}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(hasChineseCharacter("等級 : "));
    EXPECT_FALSE(hasChineseCharacter("、（）：，。"));
}

TEST(CodeTexts, ComeFromTheTablesButForTheGamesOwnWordings) {
    // Each is the game's own, shown word for word, and stays with the code that shows it.
    const std::set<std::string, std::less<>> ownWordings{
        "    區服 :  ",
        "今日出訪：",
        "今日出訪次數已達上限",
        "本次出訪費用",
        "本次出訪費用為{}元寶，是否確定出訪？",
        "每日前2次出訪免費",
        "出訪次數 :",
        "（每日前2次出訪免費，之後出訪需要花費元寶）",
        "    暱稱 :  ",
        " 子嗣情況",
        " 戰鬥陣容",
        " 為 ",
        " 體力詳情",
        "(每附魔10次，屬性額外+10%)",
        "(能力決定繁榮度)",
        "(母妃的星級決定皇子的星級范圍)",
        "(達到",
        "(附魔后)",
        "1.消耗相應材料可以對裝備進行附魔；",
        "2.附魔等級每提升10級可以解鎖或強化",
        "3.消耗相應的材料可以對附加屬性重洗；",
        "4.分解裝備可得到附魔材料。",
        "8個中文字符內",
        "MyCard儲值",
        "VIP1開啟",
        "VIP{}儲值:  {}/{}",
        "VIP{}特權",
        "互    動：",
        "免費",
        "取消",
        "前排",
        "升星后屬性",
        "升星後天賦增強",
        "升星後解鎖新天賦",
        "升星材料",
        "升星需5張相同卡牌",
        "可領取",
        "后排",
        "天賦增強:",
        "妃子圖片",
        "如果您忘記密碼,請聯繫客服找回。",
        "寵幸圖片",
        "客服QQ : ",
        "客服微信 : ",
        "密碼不能和賬號名相同",
        "專屬)",
        "專屬裝備只能裝備到指定名臣",
        "已領取",
        "建造馬車只需要",
        "序號儲值",
        "序號儲值: 10點 = 20元寶，點擊更多儲值進入更多購買項",
        "強  徵",
        "強化到",
        "強化成",
        "您的網絡不給力",
        "攻擊力:",
        "是否一鍵強化？",
        "更多儲值",
        "是否重新連接",
        "暫無活動公告",
        "暱稱 : ",
        "次",
        "母妃-",
        "養母-蘇婉卿",
        "活動時間: ",
        "激活附加屬性后才可重洗",
        "禮儀值: ",
        "禮儀值：",
        "等級 : ",
        "簽到",
        "級",
        "統兵力:",
        "經驗 : ",
        "編號 : ",
        "萬",
        "蘇婉卿無法換下",
        "蘇婉卿禮儀值 +",
        "蘇婉卿禮儀值：+",
        "親密度：",
        "解鎖新天賦:",
        "請輸入皇子名稱",
        "請確認密碼",
        "請確認新密碼",
        "請輸入6到20個字符密碼",
        "請輸入6到20個字符新密碼",
        "請輸入6到20個字符綁定賬號",
        "請輸入6到20個字符賬號",
        "請輸入舊密碼",
        "賜 ",
        "重洗之后附加屬性類型將會改變!",
        "重洗所需材料不足",
        "銀兩，",
        "防御力:",
        "附加屬性，并大幅度提升主屬性；",
        "附魔",
        "附魔10次后",
        "附魔10級后解鎖附加屬性",
        "附魔所需材料不足",
        "附魔等級已達上限",
        "隨機解鎖一個附加屬性",
        "需消耗",
        "需道具消耗:",
        "（已上陣）",
        "( 已裝備 )",
        "侍奉成功",
        "天賦技能",
        "妃位技能",
        "無法退宮",
        "選擇侍女",
        // What keeps the game from starting is said before the tables are read, or of the tables themselves.
        "{} 是一個檔案，不是資料夾：請把它移走，或用 --data 指定另一個資料夾。",
        "{} 裡沒有遊戲的圖片和聲音：請先用 ./run 製作它們，或用 --pack 指定另一個資料夾。",
        "好 OK",
        "它在唯讀的檔案系統上",
        "它設為唯讀",
        "宮闕",
        "找不到中文字型（{} 和 {} 裡都沒有）：請安裝 fonts-noto-cjk 套件，或把 Noto Sans CJK TC 字型放進 {}。",
        "本機伺服器無法以資料夾 {} 啟動（{}）：請用 --data 指定另一個資料夾，或用 --route 連到其他伺服器。",
        "沒有權限",
        "無法在 {} 建立暫存資料夾：請檢查它的權限，或把 TMPDIR 設為另一個資料夾。",
        "無法建立資料夾 {}（{}）：請用 --data 指定另一個資料夾，或檢查它上層資料夾的權限。",
        "無法讀取 {} 的資料表（{}）：請重新安裝遊戲，或用 --tables 指定另一份。",
        "無法開啟遊戲的視窗（{}；DISPLAY={}）：請在桌面上啟動遊戲，或把 DISPLAY 設為一個能用的顯示器。",
        "磁碟已滿",
        "系統拒絕了",
        "資料夾 {} 屬於另一位使用者：請以它的主人執行遊戲，或用 --data 指定你自己的資料夾。",
        "資料夾 {} 無法寫入（{}）：請給它寫入的權限，或用 --data 指定另一個資料夾。",
        "超出了磁碟配額",
        "路徑上有一個檔案擋住了",
        "遊戲因錯誤而停止（{}）：請重新啟動它；若一再發生，請用 --data 指定 {} 以外的資料夾試試，並回報這個問題。",
        "遊戲無法啟動（{}）：請再試一次；若一再發生，請用 --data 指定 {} 以外的資料夾試試，並回報這個問題。",
    };
    // The realm stands in for the servers: what it says is theirs, and reaches the client as a reply.
    const std::filesystem::path realm = "src/realm";
    ASSERT_TRUE(std::filesystem::is_directory(realm)) << "run from the project's folder";

    // Where each wording stands: a file and its header are one place.
    std::map<std::string, std::set<std::filesystem::path>, std::less<>> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{"src"}) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        if (std::mismatch(realm.begin(), realm.end(), path.begin(), path.end()).first == realm.end()) continue;
        std::ifstream file{path, std::ios::binary};
        const std::string code{std::istreambuf_iterator<char>{file}, {}};
        for (const Literal& literal : stringLiterals(code)) {
            if (!hasChineseCharacter(literal.text)) continue;
            used[literal.text].insert(std::filesystem::path{path}.replace_extension());
            EXPECT_TRUE(ownWordings.contains(literal.text))
                << path.string() << ":" << literal.line << ": \"" << literal.text
                << "\" belongs in assets/data/texts, named in the feature's texts.h";
        }
    }
    for (const std::string& wording : ownWordings) {
        EXPECT_TRUE(used.contains(wording)) << "\"" << wording << "\" is no longer in the code: strike it off";
    }
    // A wording of the game's own belongs to the piece that shows it. Another that shows the same words takes them
    // from the texts, or from that piece.
    for (const auto& [wording, places] : used) {
        if (!ownWordings.contains(wording) || places.size() < 2) continue;
        std::string named;
        for (const std::filesystem::path& place : places) named += " " + place.string();
        ADD_FAILURE() << "\"" << wording << "\" stands in more than one place:" << named;
    }
}

}  // namespace
}  // namespace palace
