<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Kelvora::Gadgets::CommandControl</name>
    <message>
        <location filename="../CommandControl.cpp" line="+366"/>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands: %1</source>
        <translation>Commands: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Next track or station</source>
        <translation>Next track or station</translation>
    </message>
    <message>
        <source>Previous track or station</source>
        <translation>Previous track or station</translation>
    </message>
    <message>
        <source>Force the load on</source>
        <translation>Force the load on</translation>
    </message>
    <message>
        <source>End the forcing</source>
        <translation>End the forcing</translation>
    </message>
    <message>
        <source>Show the data</source>
        <translation>Show the data</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>Low fan speed</source>
        <translation>Low fan speed</translation>
    </message>
    <message>
        <source>Medium fan speed</source>
        <translation>Medium fan speed</translation>
    </message>
    <message>
        <source>High fan speed</source>
        <translation>High fan speed</translation>
    </message>
    <message>
        <source>Silent fan speed</source>
        <translation>Silent fan speed</translation>
    </message>
    <message>
        <source>Automatic fan speed</source>
        <translation>Automatic fan speed</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Fan only</translation>
    </message>
    <message>
        <source>Dehumidify</source>
        <translation>Dehumidify</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <source>Zone mode</source>
        <translation>Zone mode</translation>
    </message>
    <message>
        <source>Frost protection</source>
        <translation>Frost protection</translation>
    </message>
    <message>
        <source>Switch the zone off</source>
        <translation>Switch the zone off</translation>
    </message>
    <message>
        <source>Manual set-point</source>
        <translation>Manual set-point</translation>
    </message>
    <message>
        <source>Automatic programme</source>
        <translation>Automatic programme</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Swing on</source>
        <translation>Swing on</translation>
    </message>
    <message>
        <source>Swing off</source>
        <translation>Swing off</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataContainer</name>
    <message>
        <location filename="../EnergyDataContainer.cpp" line="+61"/>
        <location line="+111"/>
        <source>Tariffs</source>
        <translation>Tariffs</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataTariffControl</name>
    <message>
        <location filename="../EnergyDataTariffControl.cpp" line="+304"/>
        <source>No meter with economic evaluation</source>
        <translation>No meter with economic evaluation</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataViewControl</name>
    <message>
        <location filename="../EnergyDataViewControl.cpp" line="+158"/>
        <location line="+3"/>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+328"/>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <location line="-325"/>
        <location line="+327"/>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last 12 months</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous 12 months</source>
        <translation>Previous 12 months</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Money</source>
        <translation>Money</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Per hour</source>
        <translation>Per hour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per day</source>
        <translation>Per day</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant</source>
        <translation>Instant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated</source>
        <translation>Last updated</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tariffs</source>
        <translation>Tariffs</translation>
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
        <translation>commands open</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::LoadManagementDataControl</name>
    <message>
        <location filename="../LoadManagementDataControl.cpp" line="+65"/>
        <source>Reset %1</source>
        <translation>Reset %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh the counters</source>
        <translation>Refresh the counters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 1</source>
        <translation>Reset counter 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 2</source>
        <translation>Reset counter 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show energy or money</source>
        <translation>Show energy or money</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Instant power</source>
        <translation>Instant power</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Counter %1</source>
        <translation>Counter %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Since</source>
        <translation>Since</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last update</source>
        <translation>Last update</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <location filename="../Models/EnergyDataTariffModel.cpp" line="+177"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Family</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tariff</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationControl</name>
    <message>
        <location filename="../NavigationControl.cpp" line="+684"/>
        <source>Navigation wheel</source>
        <translation>Navigation wheel</translation>
    </message>
    <message>
        <source>Drag to resize the gadget</source>
        <translation>Drag to resize the gadget</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Navigation wheel, %n items</source>
        <translation>
            <numerusform>Navigation wheel, %n item</numerusform>
            <numerusform>Navigation wheel, %n items</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no status</source>
        <translation>no status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 of %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>page %1 of %2</source>
        <translation>page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationLabels</name>
    <message>
        <location filename="../NavigationLabels.cpp" line="+684"/>
        <source>Refresh %1</source>
        <translation>Refresh %1</translation>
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
        <translation>Temperature unit</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget &amp;size:</source>
        <translation>Gadget &amp;size:</translation>
    </message>
    <message>
        <source>This screen is too small for this size: it shows the gadget smaller.</source>
        <translation>This screen is too small for this size: it shows the gadget smaller.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparency:</source>
        <translation>&amp;Transparency:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide labels after:</source>
        <translation>&amp;Hide labels after:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to &amp;home page after:</source>
        <translation>Back to &amp;home page after:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kin:</source>
        <translation>S&amp;kin:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature &amp;unit:</source>
        <translation>Temperature &amp;unit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start at &amp;login:</source>
        <translation>Start at &amp;login:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Project:</source>
        <translation>&amp;Project:</translation>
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
        <translation>Never</translation>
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
        <translation>Start the gadget when I log in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Choose...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget size</source>
        <translation>Gadget size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Default project</source>
        <translation>Default project</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::WebServerDataControl</name>
    <message numerus="yes">
        <location filename="../WebServerDataControl.cpp" line="+169"/>
        <source>%n day(s) %1</source>
        <translation>
            <numerusform>%n day %1</numerusform>
            <numerusform>%n days %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address type</source>
        <translation>Address type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Univocal code</source>
        <translation>Univocal code</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
</TS>
