#pragma once
// The outside pages the game links to: legal pages, the store pages and the maker's other games.
// They are settings (the "links" object of the service settings file), never remote data; an
// entry that is not a web address is dropped when the settings load.
#include <array>
#include <string>

namespace ff {

struct ExternalLinks {
    static constexpr int kOtherGameCount = 6;
    static constexpr int kPromotedCount = 5;  // the first five other games, in order

    std::string PrivacyPolicyLink;
    std::string TermsLink;
    std::string PartnerPrivacyLink;
    std::string DeveloperPageLink;
    std::string StorePageLink;
    std::array<std::string, kOtherGameCount> OtherGameLinks;
    std::array<std::string, kPromotedCount> PromotedTitles;

    // The loaded settings' links.
    static const ExternalLinks& Get();
    // The store link of promoted game index (0..4), "" outside.
    std::string PromotedLink(int index) const;
};

}  // namespace ff
