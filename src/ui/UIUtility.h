#pragma once
// What every menu page does when it opens and closes: a menu stops play, dims the music and hides the small
// boxes of the play screen; closing resumes.
class UIUtility {
public:
    static void OpenWindow(bool isFullScreen);
    static void CloseWindow(bool isFullScreen);
};
