#pragma once
// vCard 2.1, 3.0 and 4.0 as address books export them (Google, Apple,
// Android, Nextcloud, Thunderbird): folded lines, escapes, 2.1's
// QUOTED-PRINTABLE and CHARSET, grouped properties such as "item1.ADR".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/address_layout.h"

namespace pronset::csv {

// The text is a list of vCards: its first line that is not blank is
// BEGIN:VCARD, in any case.
bool LooksLikeVcard(std::string_view utf8);

struct VcardAddress {
  std::vector<std::string> types;  // in small letters: "home", "work", "pref", ...
  Address parts;                   // street (with the extended address as its second line), city, ...
};

struct Vcard {
  int line = 1;                       // the line its BEGIN:VCARD stands on, from 1
  std::string formattedName;          // FN
  std::string givenName, familyName;  // from N
  std::string organization;           // ORG's first part
  std::vector<VcardAddress> addresses;
};

// The cards of the text (UTF-8), in order. Lines outside a card are passed over.
std::vector<Vcard> ParseVcards(std::string_view utf8);

// Which address of a card: the one --address names ("home", "work"), else
// the preferred one, else the first.
enum class AddressChoice { Preferred, Home, Work };

// The card as an address: the name from FN (else N), ORG, and the address
// chosen; nothing when the card has no address.
std::optional<Address> CardAddress(const Vcard& card, AddressChoice choice);

}  // namespace pronset::csv
