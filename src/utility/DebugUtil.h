#pragma once
// Shows the text of platform callbacks on two debug labels, when the scene has them.
#include <string_view>

class DebugUtil {
public:
    // Logs the text, then shows it on the labels "showMsgText" and "showMsgText2"; a label that is there but
    // cannot show text is logged and the other one still tried.
    static void ShowMsg(std::string_view data);
};
