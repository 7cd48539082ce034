#pragma once

namespace Kelvora {
namespace Gadgets {

/*
 * While it lives, theme files can be opened by Qt's file access under the prefix
 * "theme:" ("theme:mainUI.qss"), from the selected skin with the default skin behind it.
 * Made on the stack of main().
 */
class ThemeEngineHandler
{
public:
    ThemeEngineHandler();
    ~ThemeEngineHandler();

    ThemeEngineHandler(const ThemeEngineHandler &) = delete;
    ThemeEngineHandler &operator=(const ThemeEngineHandler &) = delete;
};

} // namespace Gadgets
} // namespace Kelvora
