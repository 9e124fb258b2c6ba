#pragma once
// Address labels from the parts of an address, as the post of its country
// wants them, and the header rows of the address books that hold them:
// Google Contacts, Outlook, Thunderbird and plain lists with header words
// in English, German and French.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "csv/label_mapping.h"

namespace pronset::csv {

// An address in UTF-8, as a list row or a vCard gives it.
struct Address {
  std::string name;        // the full name, given and family name joined
  std::string familyName;  // the file name comes from it when there is one
  std::string company;
  std::string street;  // may hold line breaks
  std::string city;
  std::string postalCode;
  std::string state;
  std::string country;
  std::string formatted;  // the whole address in lines, used when there are no parts
};

// The label of an address: the name, the company, the street (its line
// breaks give up to two lines), postal code and city in the country's
// order ("City, ST 12345" in the US and Canada, the postcode on a line of
// its own in Great Britain, "12345 City" elsewhere), and the country unless
// it is `homeCountry`. A country left empty takes `homeCountry`'s order.
// More than five lines are joined (the street lines, then city and
// postcode) before any is cut.
MappedRow LayOutAddress(const Address& address, const std::string& homeCountry);

// The columns of one address of a header (Google's "Address 1 - ...",
// Outlook's "Business ..." and "Home ...", a plain "Street"). nullopt:
// no such column.
struct AddressGroupColumns {
  std::optional<std::size_t> street, street2, formatted, city, postalCode, state, country;
  bool Any() const { return street || street2 || formatted || city || postalCode; }
};

struct AddressColumns {
  std::optional<std::size_t> fullName, givenName, familyName, company;
  std::vector<AddressGroupColumns> addresses;  // in header order; a row takes the first it fills
};

// The columns of a header row an address book writes: nothing unless it
// names a name or company column and an address column.
std::optional<AddressColumns> RecognizeAddressHeader(const std::vector<std::string>& header);

// The lines the columns make, for the report: "Given Name + Family Name |
// Organization 1 - Name | Address 1 - Street | ...".
std::string DescribeAddressColumns(const AddressColumns& columns, const std::vector<std::string>& header);

// The address of a row under those columns.
Address AddressOfRow(const std::vector<std::string>& fields, const AddressColumns& columns);

}  // namespace pronset::csv
