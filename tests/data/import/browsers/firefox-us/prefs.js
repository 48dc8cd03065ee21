user_pref("browser.search.region", "US");
user_pref("intl.locale.requested", "en-US");
