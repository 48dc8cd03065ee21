user_pref("browser.search.region", "DE");
user_pref("intl.locale.requested", "de");
