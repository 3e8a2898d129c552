// The tutorial in a web page.
#include "platform/frontend.h"
#include "platform/web/input.h"
#include "platform/web/video.h"
#include "platform/web/web.h"

int main() {
  UseFrontEnd(&WebFrontEnd());
  VideoStart();
  // A session played back after a reload takes the page's input once it is done.
  if (!WebPlayingBack()) InputStart();
  const int code = RunLumaris();
  WebProgramEnded(code);
  return code;
}
