#pragma once
// The bench's tool pages. The tool screen reaches what no panel does: the frame's JSON fill and
// plain request, the picture overlay, the iOS store bridge, editor purchases and the development
// payment server. The widgets page gets the message-subscription placeholder and the iOS bridge's
// operations, whose address opener opens the local test server's page. Each tool writes what came
// back into the page's result line.

#include <string>

namespace Veltra::Demo {

class ToolPage;

void AddBenchTools(ToolPage& page, const std::string& localServerUrl);
void AddWidgetControls(ToolPage& page, const std::string& localServerUrl);

}  // namespace Veltra::Demo
