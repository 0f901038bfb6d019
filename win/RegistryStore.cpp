#include "win/RegistryStore.h"

#include "text/Utf16.h"

namespace orvant::win {
namespace {

// Closes a key on every way out.
class Key {
public:
    Key() = default;
    ~Key() {
        if (key_)
            ::RegCloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    HKEY* Out() { return &key_; }
    [[nodiscard]] HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

ChoiceStore::Values RegistryChoiceStore::Read(const std::vector<std::string>& names) const {
    Values values;
    Key key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_QUERY_VALUE, key.Out()) != ERROR_SUCCESS)
        return values;
    for (const std::string& name : names) {
        const std::u16string wideName = ToUtf16(name);
        // Asked for the size first; a value that grows between the two calls
        // is left out rather than read in part.
        DWORD type = 0, bytes = 0;
        if (::RegQueryValueExW(key.Get(), Wide(wideName), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
            type != REG_SZ || bytes > 64 * 1024)
            continue;
        std::u16string text(bytes / sizeof(char16_t) + 1, u'\0');
        DWORD got = static_cast<DWORD>(text.size() * sizeof(char16_t));
        if (::RegQueryValueExW(key.Get(), Wide(wideName), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got) !=
                ERROR_SUCCESS ||
            type != REG_SZ)
            continue;
        // The stored string may or may not end with its null.
        text.resize(got / sizeof(char16_t));
        if (const std::size_t end = text.find(u'\0'); end != std::u16string::npos)
            text.resize(end);
        values.emplace_back(name, ToUtf8(text));
    }
    return values;
}

void RegistryChoiceStore::Write(const Values& values) {
    Key key;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                          nullptr, key.Out(), nullptr) != ERROR_SUCCESS)
        return;
    for (const auto& [name, value] : values) {
        const std::u16string text = ToUtf16(value);
        ::RegSetValueExW(key.Get(), Wide(ToUtf16(name)), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
    }
}

}  // namespace orvant::win
