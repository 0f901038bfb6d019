// The window's kept choices in the user's part of the registry: string
// values under one key.
#pragma once

#include <windows.h>

#include <string>

#include "form/Controls.h"

namespace orvant::win {

class RegistryChoiceStore : public ChoiceStore {
public:
    // The key under HKEY_CURRENT_USER that holds the values.
    static constexpr wchar_t kUserKey[] = L"Software\\Orvant\\Konverter";

    explicit RegistryChoiceStore(std::wstring key = kUserKey) : key_(std::move(key)) {}

    // Values that are missing, or are not strings, are left out.
    [[nodiscard]] Values Read(const std::vector<std::string>& names) const override;
    void Write(const Values& values) override;

private:
    std::wstring key_;
};

}  // namespace orvant::win
