#pragma once

/// The broker message on which every label reads its text again.
struct UpdateLangData {
    int updateLang = 0;
};
