<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::Devices::ConfigUtilities</name>
    <message>
        <location filename="../ConfigUtilities.cpp" line="+29"/>
        <location line="+59"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+59"/>
        <source>Area %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slave</source>
        <translation>Esclave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source %1</source>
        <translation>Source %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Private riser</source>
        <translation>Colonne montante privée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local bus</source>
        <translation>Bus local</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Scenario %1</source>
        <translation>Scénario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No commands</source>
        <translation>Aucune commande</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Multichannel</source>
        <translation>Multicanal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dynamic (UPnP)</source>
        <translation>Dynamique (UPnP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Configuration</name>
    <message>
        <location filename="../Configuration.cpp" line="+316"/>
        <source>the id %1 is not a positive number</source>
        <translation>l&apos;identifiant %1 n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the id %1 is used twice</source>
        <translation>l&apos;identifiant %1 est utilisé deux fois</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the gateway %1 does not exist</source>
        <translation>la passerelle %1 n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::SafeFileWriter</name>
    <message>
        <location filename="../Serialization/SafeFileWriter.cpp" line="+27"/>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>« %1 » est un dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » en écriture : %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write &quot;%1&quot;: only %2 of %3 bytes were written (%4).</source>
        <translation>Impossible d&apos;écrire « %1 » : seuls %2 octets sur %3 ont été écrits (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::UserConfigurationXmlSerializer</name>
    <message>
        <location filename="../Serialization/UserConfigurationXmlSerializer.cpp" line="+65"/>
        <source>is neither true nor false</source>
        <translation>n&apos;est ni true ni false</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>is not a number from %1 to %2</source>
        <translation>n&apos;est pas un nombre de %1 à %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; %4.</source>
        <translation>Élément &lt;%1&gt;, ligne %2 : l&apos;attribut « %3 » %4.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; is not an id.</source>
        <translation>Élément &lt;%1&gt;, ligne %2 : l&apos;attribut « %3 » n&apos;est pas un identifiant.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Element &lt;%1&gt;, line %2: &quot;%3&quot; is not a number.</source>
        <translation>Élément &lt;%1&gt;, ligne %2 : « %3 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a valid XML file (line %2, column %3: %4).</source>
        <translation>« %1 » n&apos;est pas un fichier XML valide (ligne %2, colonne %3 : %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: not a user settings file.</source>
        <translation>Élément &lt;%1&gt;, ligne %2 : ce n&apos;est pas un fichier de paramètres utilisateur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Element &lt;%1&gt;, line %2: unknown format version &quot;%3&quot;.</source>
        <translation>Élément &lt;%1&gt;, ligne %2 : version de format inconnue « %3 ».</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::XmlSerializer</name>
    <message>
        <location filename="../Serialization/XmlSerializer.cpp" line="+97"/>
        <source>%1: element &lt;%2&gt;, line %3: %4</source>
        <translation>%1 : élément &lt;%2&gt;, ligne %3 : %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>attribute &quot;%1&quot; %2</source>
        <translation>l&apos;attribut « %1 » %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>is %1, out of the range %2 to %3</source>
        <translation>vaut %1, hors de la plage %2 à %3</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>is neither true nor false</source>
        <translation>n&apos;est ni true ni false</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>holds &quot;%1&quot;, not a number from %2 to %3</source>
        <translation>contient « %1 », pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>is %1, not a type of this family</source>
        <translation>vaut %1, pas un type de cette famille</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+187"/>
        <location line="+81"/>
        <source>unexpected element</source>
        <translation>élément inattendu</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+248"/>
        <source>the command id %1 is used twice</source>
        <translation>l&apos;identifiant de commande %1 est utilisé deux fois</translation>
    </message>
    <message>
        <location line="-240"/>
        <source>the id %1 is used twice</source>
        <translation>l&apos;identifiant %1 est utilisé deux fois</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>is %1, not a page type</source>
        <translation>vaut %1, pas un type de page</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 is used twice</source>
        <translation>%1 est utilisé deux fois</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>is &quot;%1&quot;, not a known role</source>
        <translation>vaut « %1 », pas un rôle connu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is given twice</source>
        <translation>« %1 » est indiqué deux fois</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the OFF command is given twice</source>
        <translation>la commande ARRÊT est indiquée deux fois</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>more than %1 commands</source>
        <translation>plus de %1 commandes</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1: line %2: not a project file (%3)</source>
        <translation>%1 : ligne %2 : ce n&apos;est pas un fichier de projet (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no element</source>
        <translation>aucun élément</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a project file</source>
        <translation>ce n&apos;est pas un fichier de projet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is %1: the file was written by a newer version of the program</source>
        <translation>vaut %1 : le fichier a été écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is %1, an unknown format</source>
        <translation>vaut %1, un format inconnu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a project id</source>
        <translation>n&apos;est pas un identifiant de projet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>given twice</source>
        <translation>indiqué deux fois</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unknown element</source>
        <translation>élément inconnu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element after the project</source>
        <translation>élément inattendu après le projet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: line %2, column %3: the file is not well-formed XML (%4)</source>
        <translation>%1 : ligne %2, colonne %3 : le fichier n&apos;est pas un XML bien formé (%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: line %2: the file could not be read</source>
        <translation>%1 : ligne %2 : le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>%1: the file is %2 MB, larger than a project file can be (at most %3 MB).</source>
        <translation>%1 : le fichier fait %2 Mo, plus qu&apos;un fichier de projet ne peut faire (au plus %3 Mo).</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not open &quot;%1&quot;: it is a link that leads to no file (its target is missing, or the links form a loop).</source>
        <translation>Impossible d&apos;ouvrir « %1 » : c&apos;est un lien qui ne mène à aucun fichier (sa cible manque, ou les liens forment une boucle).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not open &quot;%1&quot;: it is a folder, not a project file.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : c&apos;est un dossier, pas un fichier de projet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>project</source>
        <translation>projet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: line %2, column %3: the text is not valid UTF-8 (byte 0x%4), which a project file must be</source>
        <translation>%1 : ligne %2, colonne %3 : le texte n&apos;est pas de l&apos;UTF-8 valide (octet 0x%4), ce que doit être un fichier de projet</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No project to write.</source>
        <translation>Aucun projet à écrire.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::StringConsts</name>
    <message>
        <location filename="../StringConsts.cpp" line="+24"/>
        <source>Scenario module</source>
        <translation>Module scénarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario PLUS</source>
        <translation>Scénario PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 100 steps</source>
        <translation>Variateur 100 niveaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 10 steps</source>
        <translation>Variateur 10 niveaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On/off actuator</source>
        <translation>Actionneur marche/arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer</source>
        <translation>Variateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutter</source>
        <translation>Volet roulant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (basic)</source>
        <translation>Climatiseur (basique)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (advanced)</source>
        <translation>Climatiseur (avancé)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electricity meter</source>
        <translation>Compteur d&apos;électricité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water meter</source>
        <translation>Compteur d&apos;eau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas meter</source>
        <translation>Compteur de gaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water meter</source>
        <translation>Compteur d&apos;eau chaude sanitaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling meter</source>
        <translation>Compteur chauffage/climatisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External probe</source>
        <translation>Sonde extérieure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (99 zones unit)</source>
        <translation>Zone (centrale 99 zones)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (4 zones unit)</source>
        <translation>Zone (centrale 4 zones)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled scenario</source>
        <translation>Scénario programmé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load with economic evaluation</source>
        <translation>Charge avec évaluation économique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensor</source>
        <translation>Capteur de luminosité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensor</source>
        <translation>Détecteur de présence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence and light sensor</source>
        <translation>Détecteur de présence et de luminosité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio tuner</source>
        <translation>Tuner radio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amplifier</source>
        <translation>Amplificateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary source</source>
        <translation>Source auxiliaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dal</source>
        <translation>dal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hl</source>
        <translation>hl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft³</source>
        <translation>ft³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yd³</source>
        <translation>yd³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (US)</source>
        <translation>gal (US)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (UK)</source>
        <translation>gal (R.-U.)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumption</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBP</source>
        <translation>GBP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CHF</source>
        <translation>CHF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JPY</source>
        <translation>JPY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNY</source>
        <translation>CNY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RUB</source>
        <translation>RUB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PLN</source>
        <translation>PLN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CZK</source>
        <translation>CZK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HUF</source>
        <translation>HUF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEK</source>
        <translation>SEK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TRY</source>
        <translation>TRY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>INR</source>
        <translation>INR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BRL</source>
        <translation>BRL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AED</source>
        <translation>AED</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZAR</source>
        <translation>ZAR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Electricity</source>
        <translation>Électricité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water</source>
        <translation>Eau chaude sanitaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling</source>
        <translation>Chauffage/climatisation</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::ThermoregulationDevice</name>
    <message>
        <location filename="../ThermoregulationDevice.cpp" line="+213"/>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Validation::ConfigurationValidator</name>
    <message>
        <location filename="../Validation/ConfigurationValidator.cpp" line="+46"/>
        <source>lights</source>
        <translation>éclairages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shutters</source>
        <translation>volets roulants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scenarios</source>
        <translation>scénarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thermoregulation devices</source>
        <translation>appareils de thermorégulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sensors</source>
        <translation>capteurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gateways</source>
        <translation>passerelles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound sources</source>
        <translation>sources audio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amplifiers</source>
        <translation>amplificateurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>energy meters</source>
        <translation>compteurs d&apos;énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loads</source>
        <translation>charges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>devices</source>
        <translation>appareils</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The project has no gateway.</source>
        <translation>Le projet n&apos;a aucune passerelle.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway %1 is found by discovery but has no univocal code.</source>
        <translation>La passerelle %1 est trouvée par découverte mais n&apos;a pas de code unique.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway %1 has no valid IP address.</source>
        <translation>La passerelle %1 n&apos;a pas d&apos;adresse IP valide.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The password of gateway %1 must be 5 to 9 digits.</source>
        <translation>Le mot de passe de la passerelle %1 doit comporter 5 à 9 chiffres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 gateways use the IP address %2.</source>
        <translation>%1 passerelles utilisent l&apos;adresse IP %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 gateways use the univocal code %2.</source>
        <translation>%1 passerelles utilisent le code unique %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Device %1 has an address or settings that its type does not allow.</source>
        <translation>L&apos;appareil %1 a une adresse ou des réglages que son type n&apos;autorise pas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device %1 has no description.</source>
        <translation>L&apos;appareil %1 n&apos;a pas de description.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A command of %1 has the id %2, which is already used.</source>
        <translation>Une commande de %1 a l&apos;identifiant %2, déjà utilisé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Air conditioner %1 has no command.</source>
        <translation>Le climatiseur %1 n&apos;a aucune commande.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>These devices share one address: %1.</source>
        <translation>Ces appareils partagent une même adresse : %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices share one address: %2 and %3 others.</source>
        <translation>%1 appareils partagent une même adresse : %2 et %3 autres.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project has %1 %2; at most %3 are allowed.</source>
        <translation>Le projet compte %1 %2 ; %3 au maximum sont autorisés.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gateway %1 has %2 sound sources; its sound system takes %3.</source>
        <translation>La passerelle %1 a %2 sources audio ; son système audio en accepte %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gateway %1 has no devices.</source>
        <translation>La passerelle %1 n&apos;a aucun appareil.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The configuration has errors. Please correct them with the configurator and activate it again.</source>
        <translation>La configuration contient des erreurs. Corrigez-les avec le configurateur et activez-la de nouveau.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ConfigPage.cpp" line="+47"/>
        <source>Lights</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutters</source>
        <translation>Volets roulants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensors</source>
        <translation>Détecteurs de présence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensors</source>
        <translation>Capteurs de luminosité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermoregulation</source>
        <translation>Thermorégulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateways</source>
        <translation>Passerelles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound system</source>
        <translation>Diffusion sonore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load management</source>
        <translation>Gestion des charges</translation>
    </message>
</context>
</TS>
