<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::Gadgets::CommandControl</name>
    <message>
        <location filename="../CommandControl.cpp" line="+366"/>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands: %1</source>
        <translation>Commandes : %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Next track or station</source>
        <translation>Piste ou station suivante</translation>
    </message>
    <message>
        <source>Previous track or station</source>
        <translation>Piste ou station précédente</translation>
    </message>
    <message>
        <source>Force the load on</source>
        <translation>Forcer la charge</translation>
    </message>
    <message>
        <source>End the forcing</source>
        <translation>Arrêter le forçage</translation>
    </message>
    <message>
        <source>Show the data</source>
        <translation>Afficher les données</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Low fan speed</source>
        <translation>Ventilation lente</translation>
    </message>
    <message>
        <source>Medium fan speed</source>
        <translation>Ventilation moyenne</translation>
    </message>
    <message>
        <source>High fan speed</source>
        <translation>Ventilation rapide</translation>
    </message>
    <message>
        <source>Silent fan speed</source>
        <translation>Ventilation silencieuse</translation>
    </message>
    <message>
        <source>Automatic fan speed</source>
        <translation>Ventilation automatique</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Ventilation seule</translation>
    </message>
    <message>
        <source>Dehumidify</source>
        <translation>Déshumidification</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Zone mode</source>
        <translation>Mode de la zone</translation>
    </message>
    <message>
        <source>Frost protection</source>
        <translation>Protection antigel</translation>
    </message>
    <message>
        <source>Switch the zone off</source>
        <translation>Éteindre la zone</translation>
    </message>
    <message>
        <source>Manual set-point</source>
        <translation>Consigne manuelle</translation>
    </message>
    <message>
        <source>Automatic programme</source>
        <translation>Programme automatique</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Oscillation</translation>
    </message>
    <message>
        <source>Swing on</source>
        <translation>Oscillation activée</translation>
    </message>
    <message>
        <source>Swing off</source>
        <translation>Oscillation désactivée</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataContainer</name>
    <message>
        <location filename="../EnergyDataContainer.cpp" line="+61"/>
        <location line="+111"/>
        <source>Tariffs</source>
        <translation>Tarifs</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataTariffControl</name>
    <message>
        <location filename="../EnergyDataTariffControl.cpp" line="+304"/>
        <source>No meter with economic evaluation</source>
        <translation>Aucun compteur avec évaluation économique</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataViewControl</name>
    <message>
        <location filename="../EnergyDataViewControl.cpp" line="+158"/>
        <location line="+3"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+328"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="-325"/>
        <location line="+327"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous 12 months</source>
        <translation>12 mois précédents</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Money</source>
        <translation>Coût</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Per hour</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tariffs</source>
        <translation>Tarifs</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::FavoriteControl</name>
    <message>
        <location filename="../FavoriteControl.cpp" line="+452"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>commands open</source>
        <translation>commandes ouvertes</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::LoadManagementDataControl</name>
    <message>
        <location filename="../LoadManagementDataControl.cpp" line="+65"/>
        <source>Reset %1</source>
        <translation>RAZ %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh the counters</source>
        <translation>Actualiser les compteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 1</source>
        <translation>Remettre le compteur 1 à zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 2</source>
        <translation>Remettre le compteur 2 à zéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show energy or money</source>
        <translation>Afficher énergie ou coût</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Instant power</source>
        <translation>Puissance instantanée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Counter %1</source>
        <translation>Compteur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Since</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <location filename="../Models/EnergyDataTariffModel.cpp" line="+177"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationControl</name>
    <message>
        <location filename="../NavigationControl.cpp" line="+684"/>
        <source>Navigation wheel</source>
        <translation>Roue de navigation</translation>
    </message>
    <message>
        <source>Drag to resize the gadget</source>
        <translation>Faites glisser pour redimensionner le gadget</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Navigation wheel, %n items</source>
        <translation>
            <numerusform>Roue de navigation, %n élément</numerusform>
            <numerusform>Roue de navigation, %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no status</source>
        <translation>pas d&apos;état</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>éteint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationLabels</name>
    <message>
        <location filename="../NavigationLabels.cpp" line="+684"/>
        <source>Refresh %1</source>
        <translation>Actualiser %1</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::TemperatureUnitComboBox</name>
    <message>
        <location filename="../TemperatureUnitComboBox.cpp" line="+8"/>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::UserConfigurationAreaDialog</name>
    <message>
        <location filename="../UserConfigurationAreaDialog.cpp" line="+119"/>
        <location line="+4"/>
        <location line="+9"/>
        <location line="+1"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget &amp;size:</source>
        <translation>&amp;Taille du gadget :</translation>
    </message>
    <message>
        <source>This screen is too small for this size: it shows the gadget smaller.</source>
        <translation>Cet écran est trop petit pour cette taille : il affiche le gadget plus petit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparency:</source>
        <translation>T&amp;ransparence :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide labels after:</source>
        <translation>&amp;Masquer les libellés après :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to &amp;home page after:</source>
        <translation>Retour à la page d&apos;&amp;accueil après :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kin:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature &amp;unit:</source>
        <translation>&amp;Unité de température :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start at &amp;login:</source>
        <translation>Démarrer à la &amp;connexion :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Project:</source>
        <translation>&amp;Projet :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the gadget when I log in</source>
        <translation>Démarrer le gadget à ma connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget size</source>
        <translation>Taille du gadget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Default project</source>
        <translation>Projet par défaut</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::WebServerDataControl</name>
    <message numerus="yes">
        <location filename="../WebServerDataControl.cpp" line="+169"/>
        <source>%n day(s) %1</source>
        <translation>
            <numerusform>%n jour %1</numerusform>
            <numerusform>%n jours %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address type</source>
        <translation>Type d&apos;adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Univocal code</source>
        <translation>Code unique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
</TS>
