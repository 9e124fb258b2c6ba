/*
 * Turns address book rows into label lines in two stages. RecognizeAddressHeader maps header words
 * to column numbers once per list, and AddressOfRow uses those numbers to pull an Address out of a
 * row. LayOutAddress then orders the parts by country and joins lines until they fit the label; it
 * needs no header, so an Address from another source works as well. No state is kept between
 * calls: the column map is the one thing carried from the header to the rows.
 */
#include "csv/address_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "csv/columns.h"

namespace pronset::csv {

namespace {

enum class PostalOrder { CityStatePostcode, PostcodeLine, PostcodeCity };

// Strips spaces and tabs but not line breaks. The second search cannot fail, because the first has
// already found a character to keep.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An exact comparison, so callers pass the word already trimmed and in small letters, as the lists
// are written.
bool OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The postal order of a country, by its name or code in any case.
PostalOrder OrderOf(const std::string& country) {
  const std::string c = AsciiLower(Trimmed(country));
  if (OneOf(c, {"us", "usa", "u.s.a.", "united states", "united states of america", "ca", "can", "canada"})) {
    return PostalOrder::CityStatePostcode;
  }
  if (OneOf(c, {"gb", "uk", "gbr", "united kingdom", "great britain", "england", "scotland", "wales",
                "northern ireland"})) {
    return PostalOrder::PostcodeLine;
  }
  // The fallback for every country not listed above, an empty one included.
  return PostalOrder::PostcodeCity;
}

// The separator appears only between two filled parts. City "Austin", state "TX" and code "78701"
// nest to "Austin, TX 78701"; without the state the result is "Austin, 78701", and without the
// city "TX 78701".
std::string Joined(const std::string& a, const std::string& between, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + between + b;
}

// The lines of the postal code, the city and the state in the country's order.
std::vector<std::string> TownLines(const Address& a, PostalOrder order) {
  const std::string city = Trimmed(a.city), code = Trimmed(a.postalCode), state = Trimmed(a.state);
  switch (order) {
    case PostalOrder::CityStatePostcode:
      return {Joined(city, ", ", Joined(state, " ", code))};
    // Only the first order prints the state; this one and the next leave it out. Empty entries may
    // be returned here, since the caller filters them with NonEmpty.
    case PostalOrder::PostcodeLine:
      return {city, code};
    case PostalOrder::PostcodeCity:
      break;
  }
  return {Joined(code, " ", city)};
}

// Drops lines that are empty or blank, but leaves the kept ones untrimmed.
std::vector<std::string> NonEmpty(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return Trimmed(line).empty(); });
  return lines;
}

}  // namespace

MappedRow LayOutAddress(const Address& address, const std::string& homeCountry) {
  const std::string country = Trimmed(address.country);
  // An empty country borrows the home country's order, yet is never printed, as showCountry
  // requires a filled one.
  const PostalOrder order = OrderOf(country.empty() ? homeCountry : country);
  const bool showCountry = !country.empty() && AsciiLower(country) != AsciiLower(Trimmed(homeCountry));
  std::vector<std::string> street = NonEmpty(FieldLines(address.street));
  std::vector<std::string> town = NonEmpty(TownLines(address, order));
  std::vector<std::string> head = NonEmpty({address.name, address.company});
  // Reached when no street or town line came out. The country is not appended here, because the
  // formatted text stands for the whole address.
  if (street.empty() && town.empty()) {
    // Only the address as a whole: its lines fill a label line each.
    const std::vector<std::string> formatted = NonEmpty(FieldLines(address.formatted));
    head.insert(head.end(), formatted.begin(), formatted.end());
    return LabelFromLines(head, address.familyName);
  }
  const std::size_t tail = showCountry ? 1 : 0;
  // Up to two street lines; more than five lines in all join the street
  // lines, then the town lines.
  while (street.size() > 2 || (street.size() > 1 && head.size() + street.size() + town.size() + tail > kLabelLines)) {
    // Folds the last street line into the one before. Streets "A", "B", "C" become "A", "B, C";
    // with name, company, one town line and a shown country that is still 2 + 2 + 1 + 1 = 6 lines,
    // so a second pass gives "A, B, C". Each pass removes one line, so the loop ends.
    street[street.size() - 2] += ", " + street.back();
    street.pop_back();
  }
  // Only the order with the postcode on its own line yields two town lines. Joining them is the
  // last resort: by now the street is down to one line, so at most 2 + 1 + 1 + 1 = 5 remain.
  if (town.size() > 1 && head.size() + street.size() + town.size() + tail > kLabelLines) {
    town = {town[0] + " " + town[1]};
  }
  std::vector<std::string> lines = head;
  lines.insert(lines.end(), street.begin(), street.end());
  lines.insert(lines.end(), town.begin(), town.end());
  if (showCountry) lines.push_back(country);
  return LabelFromLines(lines, address.familyName);
}

namespace {

// The order matters: RecognizeAddressHeader treats every role from Street onwards as part of an
// address group. Roles of the person or company must stay before Street, and new address parts
// after it.
enum class Role {
  None,
  FullName,
  GivenName,
  FamilyName,
  Company,
  Street,
  Street2,
  Formatted,
  City,
  Postcode,
  State,
  Country
};

// The role a header word has in the address; `group` gets the prefix that
// says which address it belongs to ("address 1 - ", "home ", "business ").
Role RoleOf(const std::string& header, std::string& group) {
  // Only A to Z are lowered; the accented words in the lists are compared byte for byte as UTF-8.
  std::string word = AsciiLower(Trimmed(header));
  group.clear();
  if (OneOf(word, {"name", "full name", "display name", "nom complet"})) return Role::FullName;
  if (OneOf(word, {"first name", "given name", "vorname", "pr\xC3\xA9nom", "prenom"})) return Role::GivenName;
  if (OneOf(word, {"last name", "family name", "surname", "nachname", "nom"})) return Role::FamilyName;
  // "organization 1 - name" is listed whole, since name and company words are tested before any
  // prefix is removed and are not tested again afterwards.
  if (OneOf(word, {"company", "organization", "organisation", "organization 1 - name", "organization name", "firma",
                   "soci\xC3\xA9t\xC3\xA9", "societe", "entreprise"})) {
    return Role::Company;
  }
  for (const std::string_view prefix :
       {"address 1 - ", "address 2 - ", "address 3 - ", "business ", "home ", "work ", "other "}) {
    if (word.starts_with(prefix) && word.size() > prefix.size()) {
      // "Business Street" gives the group "business " and leaves "street" for the tests below. A
      // plain "Street" keeps the empty group, which is a group like the others.
      group = prefix;
      word = word.substr(prefix.size());
      break;
    }
  }
  // The sharp s word is split into two literals because a hex escape takes in every hex digit
  // after it, and the final "e" is one.
  if (OneOf(word, {"street", "address",
                   "stra\xC3\x9F"
                   "e",
                   "strasse", "rue", "adresse", "street address", "address line 1"})) {
    return Role::Street;
  }
  // A plain "Address 2" arrives here whole: the prefix "address 2 - " needs the dash, so it was
  // not cut.
  if (OneOf(word, {"street 2", "address 2", "address line 2"})) return Role::Street2;
  if (word == "formatted") return Role::Formatted;
  if (OneOf(word, {"city", "town", "ort", "stadt", "ville", "locality"})) return Role::City;
  if (OneOf(word, {"zip", "zip code", "zipcode", "postal code", "postcode", "post code", "plz", "code postal"})) {
    return Role::Postcode;
  }
  if (OneOf(word, {"state", "region", "province", "state/province"})) return Role::State;
  if (OneOf(word, {"country", "country/region", "land", "pays"})) return Role::Country;
  return Role::None;
}

// The leftmost of several columns with the same role wins. The test asks whether a column is set,
// not for its value, so column 0 counts.
void SetOnce(std::optional<std::size_t>& slot, std::size_t column) {
  if (!slot) slot = column;
}

// The address group of a prefix, made when first met.
AddressGroupColumns& GroupOf(AddressColumns& columns, std::vector<std::string>& groups, const std::string& group) {
  const auto found = std::find(groups.begin(), groups.end(), group);
  // The two vectors grow in step, so a prefix and its columns share an index. The returned
  // reference holds only until the next group is added.
  if (found != groups.end()) return columns.addresses[static_cast<std::size_t>(found - groups.begin())];
  groups.push_back(group);
  return columns.addresses.emplace_back();
}

void Assign(AddressGroupColumns& group, Role role, std::size_t column) {
  switch (role) {
    case Role::Street:
      return SetOnce(group.street, column);
    case Role::Street2:
      return SetOnce(group.street2, column);
    case Role::Formatted:
      return SetOnce(group.formatted, column);
    case Role::City:
      return SetOnce(group.city, column);
    case Role::Postcode:
      return SetOnce(group.postalCode, column);
    case Role::State:
      return SetOnce(group.state, column);
    case Role::Country:
      return SetOnce(group.country, column);
    default:
      return;
  }
}

// Gives an empty string for a column the header lacks and for a row too short to reach it, so
// callers need no bounds check.
std::string FieldAt(const std::vector<std::string>& fields, const std::optional<std::size_t>& column) {
  return column && *column < fields.size() ? Trimmed(fields[*column]) : std::string();
}

// State and country do not count: a group holding just "Germany" must not win over a later one
// with a street. These are the same five columns that Any() tests.
bool Filled(const std::vector<std::string>& fields, const AddressGroupColumns& group) {
  for (const auto& column : {group.street, group.street2, group.formatted, group.city, group.postalCode}) {
    if (!FieldAt(fields, column).empty()) return true;
  }
  return false;
}

}  // namespace

std::optional<AddressColumns> RecognizeAddressHeader(const std::vector<std::string>& header) {
  AddressColumns columns;
  std::vector<std::string> groups;
  for (std::size_t k = 0; k < header.size(); ++k) {
    std::string group;
    const Role role = RoleOf(header[k], group);
    if (role == Role::FullName) SetOnce(columns.fullName, k);
    if (role == Role::GivenName) SetOnce(columns.givenName, k);
    if (role == Role::FamilyName) SetOnce(columns.familyName, k);
    if (role == Role::Company) SetOnce(columns.company, k);
    if (role >= Role::Street) Assign(GroupOf(columns, groups, group), role, k);
  }
  // In "Vorname, Name" the name is the family name.
  if (columns.givenName && columns.fullName && !columns.familyName) std::swap(columns.familyName, columns.fullName);
  // Drops groups that have only a state or country column. It has to wait until the loop is done,
  // as GroupOf relies on matching indexes.
  std::erase_if(columns.addresses, [](const AddressGroupColumns& g) { return !g.Any(); });
  const bool named = columns.fullName || columns.givenName || columns.familyName || columns.company;
  // A returned result therefore has at least one address group, which DescribeAddressColumns
  // relies on when it takes the first.
  if (!named || columns.addresses.empty()) return std::nullopt;
  return columns;
}

Address AddressOfRow(const std::vector<std::string>& fields, const AddressColumns& columns) {
  Address address;
  const std::string given = FieldAt(fields, columns.givenName), family = FieldAt(fields, columns.familyName);
  // The full name column is used only when both name parts are blank in this row, so the choice
  // can differ from row to row.
  address.name = given.empty() && family.empty() ? FieldAt(fields, columns.fullName) : Joined(given, " ", family);
  address.familyName = family;
  address.company = FieldAt(fields, columns.company);
  // All address parts come from the first filled group; parts of two groups are never mixed. A row
  // that fills none keeps just its names and company.
  const auto filled = std::find_if(columns.addresses.begin(), columns.addresses.end(),
                                   [&](const AddressGroupColumns& g) { return Filled(fields, g); });
  if (filled == columns.addresses.end()) return address;
  address.street = FieldAt(fields, filled->street);
  const std::string second = FieldAt(fields, filled->street2);
  // The line break keeps the two parts separate for LayOutAddress, which splits the street again
  // with FieldLines.
  if (!second.empty()) address.street = Joined(address.street, "\n", second);
  address.formatted = FieldAt(fields, filled->formatted);
  address.city = FieldAt(fields, filled->city);
  address.postalCode = FieldAt(fields, filled->postalCode);
  address.state = FieldAt(fields, filled->state);
  address.country = FieldAt(fields, filled->country);
  return address;
}

// Needs the same header the columns were recognized from, as its indexes are used unchecked. Only
// the first group is described: "Name, Street, Zip, City" gives "Name | Street | Zip + City".
std::string DescribeAddressColumns(const AddressColumns& columns, const std::vector<std::string>& header) {
  const auto name = [&](const std::optional<std::size_t>& column) { return column ? Trimmed(header[*column]) : ""; };
  std::vector<std::string> lines;
  lines.push_back(columns.givenName || columns.familyName
                      ? Joined(name(columns.givenName), " + ", name(columns.familyName))
                      : name(columns.fullName));
  lines.push_back(name(columns.company));
  const AddressGroupColumns& first = columns.addresses.front();
  lines.push_back(first.street || first.city || first.postalCode
                      ? Joined(name(first.street), " + ", name(first.street2))
                      : name(first.formatted));
  lines.push_back(Joined(name(first.postalCode), " + ", Joined(name(first.city), " + ", name(first.state))));
  lines.push_back(name(first.country));
  std::string text;
  for (const std::string& line : NonEmpty(lines)) text += (text.empty() ? "" : " | ") + line;
  return text;
}

}  // namespace pronset::csv
