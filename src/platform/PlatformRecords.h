#pragma once
// The answer records of the global edition's publisher service, as JSON objects whose keys are the field names,
// and the record that holds one downloaded archive until a cloud sync writes it.
#include <string>

#include "engine/core/Fields.h"

// The answer to a login.
class BrmLoginBackData {
public:
    std::string UserId;
    int Code = 0;     // 200: logged in
    std::string Msg;  // shown when the login failed
    std::string UserEmail;
    std::string UserName;
    std::string PictureURL;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = BrmLoginBackData;
        f("UserId", &T::UserId)("Code", &T::Code)("Msg", &T::Msg)("UserEmail", &T::UserEmail);
        f("UserName", &T::UserName)("PictureURL", &T::PictureURL);
    }
};

// The answer to the download of one named cloud text.
class BrmLoadGameBackData {
public:
    int Code = 0;  // 200: Data holds the stored text
    std::string Data;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Code", &BrmLoadGameBackData::Code)("Data", &BrmLoadGameBackData::Data);
    }
};

// One product as the store describes it; only the price text is used.
class BrimlowSkuDetail {
public:
    std::string productId;
    std::string type;
    std::string price;  // the store's localised price text
    int64_t price_amount_micros = 0;
    std::string price_currency_code;
    std::string subscriptionPeriod;
    std::string title;
    std::string description;
    std::string skuDetailsToken;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = BrimlowSkuDetail;
        f("productId", &T::productId)("type", &T::type)("price", &T::price);
        f("price_amount_micros", &T::price_amount_micros)("price_currency_code", &T::price_currency_code);
        f("subscriptionPeriod", &T::subscriptionPeriod)("title", &T::title)("description", &T::description);
        f("skuDetailsToken", &T::skuDetailsToken);
    }
};

// A downloaded archive: its cloud name (archive id + "_GStatus") and its decompressed JSON.
class statusTemp {
public:
    std::string id;
    std::string content;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("id", &statusTemp::id)("content", &statusTemp::content);
    }
};
