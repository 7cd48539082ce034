<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::Utilities::Localization::LanguageSettings</name>
    <message>
        <location filename="../Localization/LanguageSettings.cpp" line="26"/>
        <source>LanguageName</source>
        <translation>Français</translation>
    </message>
</context>
</TS>
