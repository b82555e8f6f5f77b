#pragma once
// The session tests' catalogue and model: the documented example, its airfoil missing from the
// catalogue so that the built-in one stands in.
#include <string_view>

#include "session/session.h"

namespace session_examples {

inline constexpr std::string_view Catalogue = "E205;-3;-0.07;1.2;\r\nS3021;-3;-0.07;1.2;\r\n";
inline constexpr std::string_view Exemple =
    "Exemple\r\nPassePartout\r\n1000\r\n600;220;200;10;\r\n400;200;140;40;\r\nStab\r\n180\r\n900\r\n"
    "300;120;90;20;\r\n";

inline session::Session fresh() { return session::Session(catalogue::ParseCatalogue(Catalogue)); }

}  // namespace session_examples
