// The tutorial in a web page.
#include "platform/frontend.h"
#include "platform/web/input.h"
#include "platform/web/video.h"
#include "platform/web/web.h"

int main() {
  UseFrontEnd(&WebFrontEnd());
  VideoStart();
  InputStart();
  const int code = RunLumaris();
  WebProgramEnded(code);
  return code;
}
