#pragma once
// The built-in widget types of the layout reader and their own properties.

namespace sk {

class LayoutReader;

void registerBuiltInWidgets(LayoutReader& reader);

} // namespace sk
